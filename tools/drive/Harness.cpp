/*
 * Finds and presses widgets by name in a running game. Each lookup walks the node trees of the
 * open windows afresh, bottom window first, so a SeenWidget tells of the moment it was found.
 * find() narrows that list to one window, and tap() turns its answer into a point for Headless.
 * The game lives on the base class's engine, which outlives it.
 */
#include "drive/Harness.h"

#include "app/Game.h"
#include "engine/base/log.h"
#include "engine/host/DesktopBridge.h"
#include "engine/widgets/controls.h"

namespace qm {
namespace {

void collect(const std::string& window, const std::shared_ptr<Node>& node,
             std::vector<SeenWidget>& seen) {
  // A hidden node hides its whole subtree, while a nameless one or one with an empty box is only
  // left out itself.
  if (!node->is_visible()) return;
  if (!node->name().empty() && !node->visible_box().is_empty()) seen.push_back({window, node});
  for (const auto& child : node->children()) collect(window, child, seen);
}

}  // namespace

std::string SeenWidget::text() const {
  if (const auto* label = dynamic_cast<const Label*>(node.get())) return label->text();
  if (const auto* field = dynamic_cast<const TextField*>(node.get())) return field->text();
  return {};
}

bool SeenWidget::is_touchable(const Stage& stage) const {
  return stage.node_at(node->visible_box().centre()) == node;
}

Harness::Harness(const HeadlessOptions& options) : Headless(options) {
  if (is_sharing_on(engine().settings)) {
    engine().bridge = std::make_unique<DesktopBridge>(
        engine(), [this](const std::string& target) { opened.push_back(target); });
  }
  game_ = std::make_unique<Game>(engine());
}

Harness::~Harness() = default;

void Harness::restart() {
  // The old game goes first, so that two never share the engine.
  game_.reset();
  game_ = std::make_unique<Game>(engine());
}

GameWorld& Harness::world() { return game_->world(); }

std::vector<std::string> Harness::windows() { return world().ui_manager->stack(); }

std::vector<SeenWidget> Harness::widgets() {
  std::vector<SeenWidget> seen;
  for (const auto& key : windows()) collect(key, world().ui_manager->find_window(key)->view, seen);
  return seen;
}

std::optional<SeenWidget> Harness::find(std::string_view name, int k) {
  auto named = widgets();
  std::erase_if(named, [&](const SeenWidget& widget) { return widget.node->name() != name; });
  if (named.empty()) return std::nullopt;
  // The last match lies in the topmost window. Its key is copied, as erasing moves the elements.
  // With one match there and two below, k = 2 gives nothing.
  std::erase_if(named,
                [top = named.back().window](const auto& seen) { return seen.window != top; });
  if (k < 1 || k > std::ssize(named)) return std::nullopt;
  return named[k - 1];
}

void Harness::start_level(int id) {
  world().battle_controller->game_over();
  // windows() gives a copy, so hiding does not upset the loop.
  for (const auto& key : windows()) world().ui_manager->hide_window(key);
  world().battle_manager->battleId = id;
  world().battle_controller->enter();
}

void Harness::tap(std::string_view name, int k) {
  const auto widget = find(name, k);
  if (!widget) throw std::runtime_error(fmt::format("no widget {} number {} on screen", name, k));
  tap(widget->node->visible_box().centre());
}

}  // namespace qm
