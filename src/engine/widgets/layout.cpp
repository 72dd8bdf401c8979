/*
 * Turns a JSON description into a tree of widgets and plays the keyframe animations kept in the
 * same kind of file. Builder works from the root down: it merges in templates, checks the keys,
 * makes the node, places it by its parent's size, then builds the children against the size of the
 * node that holds them. Errors in a description leave build_layout as exceptions, while
 * play_layout_animation catches and logs them.
 */
#include "engine/widgets/layout.h"

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/actions/actions.h"
#include "engine/base/json_values.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/scrolling.h"

namespace qm {
namespace {

using Json = nlohmann::json;

constexpr const char* kTemplatesFile = "CUI/kit.json";
// Deeper than any real layout; it stops a template that uses itself.
constexpr int kDeepestNesting = 40;
// A colour's alpha, from clear to solid.
constexpr int kOpaque = 255;

// A misspelt key would otherwise be passed over in silence.
void check_keys(const Json& description) {
  // One set serves all widget types, so a known key passes even on a type that does not read it.
  // "use" is absent because expanded() removes it before the check; "with" is present because a
  // merged template leaves it behind.
  static const std::set<std::string_view> kKnown{
      "type",          "name",    "at",      "size",     "anchor",      "scale",        "rotation",
      "opacity",       "tint",    "visible", "depth",    "blocks",      "color",        "clip",
      "image",         "slice",   "text",    "points",   "outline",     "outlineWidth", "bold",
      "wrap",          "align",   "font",    "fit",      "placeholder", "maxLength",    "selected",
      "selectedImage", "percent", "inner",   "children", "animations",  "with"};
  for (const auto& [key, value] : description.items()) {
    if (!kKnown.contains(key)) throw std::runtime_error("unknown key \"" + key + '"');
  }
}

Color color_at(const Json& description, const char* key, Color fallback) {
  return description.contains(key) ? Color::parse(description[key].get<std::string>()) : fallback;
}

// Fills the slots in all string values below this one; the keys of objects stay as they are.
void fill_in(Json& value, const Json& parameters) {
  if (value.is_structured()) {
    for (Json& inner : value) fill_in(inner, parameters);
    return;
  }
  for (const auto& [key, filling] : parameters.items()) {
    // An earlier parameter may have turned the string into a number or another type, which has no
    // slots left to fill.
    if (!value.is_string()) return;
    const std::string slot = '{' + key + '}';
    auto& text = value.get_ref<std::string&>();
    // A string that is nothing but the slot takes on the parameter's type. With n = 5, "{n}"
    // becomes the number 5, but "Level {n}" becomes the string "Level 5".
    if (text == slot) return void(value = filling);
    const std::string words = filling.is_string() ? filling.get<std::string>() : filling.dump();
    // The search goes on behind the inserted words, so a parameter whose text contains its own
    // slot cannot keep this loop running forever.
    for (auto at = text.find(slot); at != text.npos; at = text.find(slot, at + words.size())) {
      text.replace(at, slot.size(), words);
    }
  }
}

class Builder {
 public:
  explicit Builder(Assets& assets) : assets_(assets) {}

  std::shared_ptr<Node> build(const Json& written, Size parent, int nesting) {
    const Json description = expanded(written, nesting);
    check_keys(description);
    auto node = make(description);
    place(*node, description, parent);

    const auto pages = std::dynamic_pointer_cast<PageView>(node);
    const auto scroll = std::dynamic_pointer_cast<ScrollView>(node);
    // Children of a scroll view belong to its inner node, the part that moves, and so are laid out
    // against the inner size and not the window's.
    Node& holder = scroll ? scroll->inner() : *node;
    for (Json child : description.value("children", Json::array())) {
      if (pages) {
        // Overrides any size the page gives, and a template's too, since it is set before
        // templates are merged. add_page then sets anchor and position itself, so the page's own
        // "at" and "anchor" have no effect.
        child["size"] = {pages->size().width, pages->size().height};
        pages->add_page(build(child, {}, nesting + 1));
      } else {
        auto built = build(child, holder.size(), nesting + 1);
        holder.add_child(built, built->depth());
      }
    }
    return node;
  }

 private:
  // The widget with its template, and that one's template, worked in.
  Json expanded(Json description, int nesting) {
    // The count rises with each step from template to template and with each level of children, so
    // a template that holds itself as a child is caught as well. A count of 40 still passes, 41
    // throws.
    if (nesting > kDeepestNesting) throw std::runtime_error("widgets are nested too deeply");
    if (!description.contains("use")) return description;

    const std::string name = description["use"];
    const auto templates = assets_.json(kTemplatesFile);
    if (!templates || !templates->contains(name)) throw std::runtime_error("no template " + name);
    Json base = templates->at(name);
    // The template's own "with" holds the defaults. Defaults {"w": 10, "t": "a"} used with {"t":
    // "b"} give w = 10 and t = "b".
    Json parameters = base.value("with", Json::object());
    parameters.update(description.value("with", Json::object()));
    fill_in(base, parameters);
    // If this template uses another one, the full set of parameters travels on to it and overrides
    // its defaults in turn.
    base["with"] = parameters;
    base = expanded(std::move(base), nesting + 1);

    // Children add up: the template's come first, then those of the widget that uses it.
    for (const Json& child : description.value("children", Json::array())) {
      base["children"].push_back(child);
    }
    // If "children" stayed, the update below would put the widget's own list in place of the
    // joined one; a leftover "use" would fail check_keys. The update replaces whole values, so a
    // "size" given here displaces the template's entirely.
    for (const char* spent : {"use", "with", "children"}) description.erase(spent);
    base.update(description);
    return base;
  }

  std::shared_ptr<Node> make(const Json& description) {
    const std::string type = description.value("type", "panel");
    const Size size = size_at(description, "size", {});
    if (type == "picture") return sliced(std::make_shared<Sprite>(frame(description)), description);
    if (type == "button") return sliced(std::make_shared<Button>(frame(description)), description);
    if (type == "label") return label(description);
    if (type == "field") return field(description);
    if (type == "pages") return std::make_shared<PageView>(size);
    if (type == "panel") {
      auto panel = std::make_shared<ColorLayer>(color_at(description, "color", kTransparent), size);
      panel->set_clipping(description.value("clip", false));
      return panel;
    }
    if (type == "checkbox") {
      auto box =
          std::make_shared<CheckBox>(frame(description), frame(description, "selectedImage"));
      box->set_selected(description.value("selected", false));
      return box;
    }
    if (type == "bar") {
      auto bar = std::make_shared<LoadingBar>(frame(description));
      bar->set_percent(description.value("percent", 100.0));
      return sliced(bar, description);
    }
    if (type == "scroll") {
      auto view = std::make_shared<ScrollView>(size);
      // The start position is worked out from the view's height, so the view needs its size
      // already at this point: a view 300 high with an inner height of 500 starts at y = -200.
      view->set_inner_size(size_at(description, "inner", size));
      return view;
    }
    throw std::runtime_error("unknown widget type \"" + type + '"');
  }

  static void place(Node& node, const Json& description, Size parent) {
    node.set_name(description.value("name", ""));
    // Without "size" a node keeps the one it was made with.
    node.set_size(size_at(description, "size", node.size()));
    // "at" counts from the middle of the parent: in a parent of 200 by 100, [10, -20] lands on
    // (110, 30).
    node.set_position(parent.centre() + pair_at(description, "at", {}));
    node.set_anchor(pair_at(description, "anchor", {0.5, 0.5}));
    node.set_scale(pair_at(description, "scale", {1, 1}));
    node.set_rotation(description.value("rotation", 0.0));
    node.set_opacity(whole_at(description, "opacity", kOpaque, 0, kOpaque));
    node.set_tint(color_at(description, "tint", kWhite));
    node.set_visible(description.value("visible", true));
    node.set_depth(whole_at(description, "depth", 0));
    // Only ever switches touch on. Buttons and scrolling views have it on from their constructors
    // and must not lose it for want of this key.
    if (description.value("blocks", false)) node.set_touch_enabled(true);
  }

  Frame frame(const Json& description, const char* key = "image") {
    return description.contains(key) ? assets_.frame(description[key].get<std::string>()) : Frame{};
  }

  static std::shared_ptr<Node> sliced(std::shared_ptr<Sprite> sprite, const Json& description) {
    const Json border = description.value("slice", Json(0));
    // One number serves all four sides; a list needs four entries, as at() throws on a shorter
    // one.
    const Insets insets = border.is_number()
                              ? Insets{border, border, border, border}
                              : Insets{border.at(0), border.at(1), border.at(2), border.at(3)};
    check_sides("slice", border.dump(), {insets.left, insets.top, insets.right, insets.bottom});
    sprite->set_slices(insets);
    return sprite;
  }

  std::shared_ptr<const Font> font(const Json& description) {
    // A bitmap font is taken as it is: points, colours, outline and boldness are read for outline
    // fonts alone.
    if (description.contains("font")) {
      return assets_.bitmap_font(description["font"].get<std::string>());
    }
    constexpr int kUsualRim = 3;
    // Half the screen's width: two letters of a larger print would not fit across it.
    constexpr int kLargestPoints = static_cast<int>(kScreenSize.width) / 2;
    const int points = whole_at(description, "points", TextStyle{}.points, 1, kLargestPoints);
    // Naming an outline colour is enough to get a rim of the usual 3; with neither "outline" nor
    // "outlineWidth" there is none.
    return assets_.outline_font({
        .points = points,
        .color = color_at(description, "color", kWhite),
        .outline = color_at(description, "outline", kBlack),
        // A rim wider than the letters are tall would bury them.
        .outline_width = whole_at(description, "outlineWidth",
                                  description.contains("outline") ? kUsualRim : 0, 0, points),
        .is_bold = description.value("bold", false),
    });
  }

  std::shared_ptr<Node> label(const Json& description) {
    auto label = std::make_shared<Label>(font(description));
    const std::string align = description.value("align", "center");
    // Any word other than "left" and "right" centres the text, without an error.
    label->set_alignment(align == "left"    ? Alignment::left
                         : align == "right" ? Alignment::right
                                            : Alignment::center);
    label->set_wrap_width(length_at(description, "wrap", 0));
    label->set_fit_width(length_at(description, "fit", 0));
    label->set_text(description.value("text", ""));
    return label;
  }

  std::shared_ptr<Node> field(const Json& description) {
    auto field =
        std::make_shared<TextField>(font(description), description.value("placeholder", ""));
    // A field's line is drawn as one picture, and the renderers we know take none wider than 16384
    // pixels: 256 Chinese characters of the usual 30 points, at twice the density, take 15360.
    constexpr std::size_t kLongestLine = 256;
    // The limit has to be in place before the text, because set_max_length does not shorten what
    // is already there. With a limit of 4, "abcdef" starts out as "abcd".
    field->set_max_length(whole_at<std::size_t>(description, "maxLength", 0, 0, kLongestLine));
    field->set_text(description.value("text", ""));
    return field;
  }

  Assets& assets_;
};

Action track_action(const Json& keys, Vec2 parent_centre) {
  std::vector<Action> legs;
  double time = 0;
  for (const Json& key : keys) {
    // Keys carry times from the start of the animation, while actions need lengths: times 0, 0.5
    // and 2 give legs of 0, 0.5 and 1.5 seconds.
    const double seconds = key.at("time").get<double>() - time;
    time += seconds;
    // The delay makes a key that changes nothing still take up its time, which keeps the later
    // legs on schedule.
    std::vector<Action> changes{delay(seconds)};
    if (key.contains("at")) changes.push_back(move_to(seconds, parent_centre + pair_of(key["at"])));
    if (key.contains("scale")) changes.push_back(scale_to(seconds, pair_of(key["scale"])));
    if (key.contains("rotation")) changes.push_back(rotate_to(seconds, key["rotation"]));
    if (key.contains("opacity")) {
      changes.push_back(fade_to(seconds, whole_number(key["opacity"], "opacity", 0, kOpaque)));
    }
    legs.push_back(together(std::move(changes)));
  }
  return sequence(std::move(legs));
}

}  // namespace

std::shared_ptr<Node> build_layout(Assets& assets, const Json& description) {
  return Builder(assets).build(description, {}, 0);
}

void play_layout_animation(Assets& assets, const std::string& file, Node& root,
                           const std::string& animation) try {
  const auto layout = assets.json(file);
  if (!layout) return;
  // at() throws for a missing animation, and the handler at the end logs it.
  const Json& description = layout->at("animations").at(animation);
  for (const auto& [name, keys] : description.at("tracks").items()) {
    const auto node = widget(root, name);
    if (!node->parent()) continue;
    // Built before the old actions are stopped, so a malformed track throws while its widget is
    // still doing what it did. Tracks handled earlier keep running.
    const Action track = track_action(keys, node->parent()->size().centre());
    node->stop_all_actions();
    node->run(description.value("loop", false) ? repeat_forever(track) : track);
  }
} catch (const std::exception& error) {
  log_error("{}: animation \"{}\": {}", file, animation, error.what());
}

}  // namespace qm
