/*
 * Drives one scene: it advances the actions, routes touches, wheel turns, keys and text to nodes,
 * and lists what is drawn. The touched node and the focus are held weakly, so the stage does not
 * keep a removed node alive through them. Handlers may change the scene while they run, so actions
 * and key listeners are gathered before any is called.
 */
#include "engine/scene/Stage.h"

#include <utility>

namespace qm {

// The new scene is already in scene_ while the old one leaves.
void Stage::run_scene(std::shared_ptr<Node> scene) {
  if (const auto before = std::exchange(scene_, std::move(scene))) before->remove_from_parent();
  if (scene_) scene_->set_in_scene(true);
}

void Stage::collect_actions(const std::shared_ptr<Node>& node) {
  for (const auto& run : node->runs_) acting_.push_back({node, run});
  for (const auto& child : node->children_) collect_actions(child);
}

void Stage::step() {
  if (scene_) collect_actions(scene_);
  scheduler_.step();
  for (const auto& [node, run] : acting_) node->advance(run);
  acting_.clear();
}

std::shared_ptr<Node> Stage::node_at(Vec2 point) const {
  Node* found = scene_ ? scene_->pick(point) : nullptr;
  return found ? found->shared_from_this() : nullptr;
}

void Stage::touch(TouchPhase phase, Vec2 point) {
  if (phase == TouchPhase::began) {
    deliver(TouchPhase::cancelled, point);  // a touch whose end was lost
    // The focus outlasts the touch, so typing still reaches the node after the finger lifts;
    // touching where no node takes it clears the focus.
    touched_ = focus_ = node_at(point);
    touch_start_ = point;
  }
  // A finger may also be lifted far from where it went down without a move in between.
  if (const auto target = touched_.lock(); target && phase != TouchPhase::cancelled) {
    offer_to_ancestors(*target, {phase, point, touch_start_, false});
  }
  deliver(phase, point);
}

void Stage::offer_to_ancestors(const Node& target, const Touch& touch) {
  for (Node* node = target.parent(); node; node = node->parent()) {
    if (!node->takes_over(touch)) continue;
    // Held because the cancelled node's handler may remove it. The taker hears of a touch
    // beginning at the original start, and touch() then delivers the current phase to it as well.
    const auto taker = node->shared_from_this();
    deliver(TouchPhase::cancelled, touch.point);
    touched_ = taker;
    return deliver(TouchPhase::began, touch_start_);
  }
}

void Stage::deliver(TouchPhase phase, Vec2 point) {
  const auto target = touched_.lock();
  if (!target) return;
  const Touch touch{.phase = target->is_in_scene() ? phase : TouchPhase::cancelled,
                    .point = point,
                    .start = touch_start_,
                    .is_over = node_at(point) == target};
  // Cleared before the node is told, so that a touch begun from within its handler is not wiped
  // out afterwards.
  if (touch.is_last()) touched_.reset();
  target->touched(touch);
}

void Stage::wheel(Vec2 point, double notches) {
  const auto found = node_at(point);
  for (Node* node = found.get(); node; node = node->parent()) {
    if (node->wheeled(notches)) return;
  }
}

void Stage::collect_key_handlers(const std::shared_ptr<Node>& node,
                                 std::vector<std::shared_ptr<Node>>& found) {
  if (node->on_key_) found.push_back(node);
  for (const auto& child : node->children_) collect_key_handlers(child, found);
}

void Stage::release_key(int code) {
  std::vector<std::shared_ptr<Node>> listeners;
  if (scene_) collect_key_handlers(scene_, listeners);
  for (const auto& node : listeners) {
    // Checked again for each node, since an earlier handler may have removed it or its handler.
    // The copy keeps a handler alive while it replaces itself.
    if (const auto handler = node->on_key_; handler && node->is_in_scene()) handler(code);
  }
}

void Stage::type(std::string_view text) {
  if (const auto node = focus_.lock(); node && node->is_in_scene()) node->typed(text);
}

void Stage::draw(DrawList& list, int density) const {
  list.clear();
  if (scene_) scene_->visit({.list = list, .clip = Rect::of(kScreenSize), .density = density});
}

}  // namespace qm
