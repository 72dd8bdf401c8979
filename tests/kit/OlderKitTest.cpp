/*
 * Sets up what tests of the older kit share: a launched game whose UI layer holds one coloured
 * sheet, a window manager with six blank windows, and helpers that write pictures and fonts or
 * read back what a node shows. The settings and the environment variable are put in place before
 * launch(), while the world's layers and window manager are reached after it.
 */
#include "OlderKitTest.h"

#include "core/LayerManager.h"
#include "engine/scene/Layer.h"

namespace qm {
namespace {

const std::string kCooked = "CUI/quillmarsh/uiimages/";

}  // namespace

OlderKitTest::OlderKitTest() {
  options.settings.values["OLDER_KIT_FOLDER"] = "old";
  options.settings.values["QUERY_HOST"] =
      "http://127.0.0.1:1";  // the tests read queries in the log
  setenv("no_proxy", "*", 1);
  launch();
  world().layer_manager->get_layer_ui().remove_all_children();
  sheet = world().layer_manager->get_layer_ui().add_child(std::make_shared<ColorLayer>(kGround));

  GameUIManager::Registry registry;
  for (const char* key : {"shop", "user", "chooseguan", "buygoods", "friendMes", "friendlist"}) {
    registry[key] = [](GameWorld& world) {
      return std::make_unique<Dlgbase>(world, std::make_shared<Node>());
    };
  }
  // The world keeps a plain pointer into windows_, so the manager has to stay in the fixture for
  // as long as the game uses it.
  world().ui_manager = &windows_.emplace(world());
  windows_->init(registry);
}

Image OlderKitTest::borrowed(const std::string& picture, Size size, double border) {
  // Placed at its own centre, the sprite fills the captured area from edge to edge.
  const auto sprite = game->engine().assets.sprite(kCooked + picture + ".png", size.centre());
  sprite->set_size(size);
  sprite->set_slices({border, border, border, border});
  DrawList list;
  sprite->visit({.list = list, .clip = Rect::of(size)});
  return game->engine().canvas.capture(list, size, kTransparent);
}

void OlderKitTest::supply(const std::string& name, const Image& image) {
  write_asset(name, "");  // makes the folder
  image.save(overlay.path() / name);
}

void OlderKitTest::supply_font(const std::string& name) {
  const Files& files = game->engine().files;
  write_asset(name, files.read("uiimages/fightUI/sadasf.fnt").value());
  // The page picture goes to one fixed path whatever the font is called.
  write_asset("fonts/sadasf.png", files.read("uiimages/fightUI/sadasf.png").value());
}

Color OlderKitTest::pixel(const Image& screen, Vec2 point) {
  // Points count up from the bottom and rows down from the top: in an image 1280 high, y 0 reads
  // row 1279.
  return screen.pixel(static_cast<int>(point.x), screen.height() - 1 - static_cast<int>(point.y));
}

Strings OlderKitTest::texts(const Node& node) {
  // An invisible node hides its whole subtree, and a label ends the descent, so labels below it
  // are not listed.
  if (!node.is_visible()) return {};
  if (const auto* label = dynamic_cast<const Label*>(&node)) return {label->text()};
  Strings found;
  for (const auto& child : node.children()) std::ranges::copy(texts(*child), back_inserter(found));
  return found;
}

std::vector<Vec2> OlderKitTest::places(const Node& node, const std::string& picture) {
  std::vector<Vec2> found;
  for (const auto& child : node.children()) {
    const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
    if (sprite && sprite->is_visible() &&
        sprite->frame().texture == game->engine().assets.texture(picture)) {
      found.push_back(sprite->position());
    }
  }
  return found;
}

}  // namespace qm
