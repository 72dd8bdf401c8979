/*
 * Turns the touches of a view into calls of the functions an owner has set, phase by phase, with a
 * stored answer for each. Without a view the setters do nothing and the position is empty. The
 * view has to be set before registerScriptTapHandler(), which otherwise hooks nothing.
 */
#include "ui/AbstractNode.h"

#include <array>

#include "engine/base/log.h"

namespace qm {

void AbstractNode::setPosition(Vec2 position) {
  if (view) view->set_position(position);
}

std::optional<Vec2> AbstractNode::getPosition() const {
  return view ? std::optional(view->position()) : std::nullopt;
}

void AbstractNode::setAnchorPoint(Vec2 anchor) {
  if (view) view->set_anchor(anchor);
}

void AbstractNode::registerScriptTapHandler() {
  if (!view) return;
  cclog("self.view:registerScriptTapHandler++++++++++++++++");
  view->set_touch_enabled(true);
  // The weak handle keeps the view and its handler from owning each other, and lets the view
  // outlive the widget.
  view->set_touch_handler([handle = weak_from_this()](const Touch& touch) {
    const auto self = handle.lock();
    const bool begins = touch.phase == TouchPhase::began;
    // Later phases count only if the beginning was answered with true.
    if (!self || !(begins || self->is_following_)) return;
    const bool answer = *self->baseScriptTouchHandler(touch.phase, touch.point);
    if (begins) self->is_following_ = answer;
  });
}

std::optional<bool> AbstractNode::baseScriptTouchHandler(std::optional<TouchPhase> phase,
                                                         Vec2 point) {
  if (!phase) {
    cclog("eventType == nil");
    return std::nullopt;
  }
  cclog("baseScriptTouchHandler：{} {} {}", name_of(*phase), point.x, point.y);
  const int index = static_cast<int>(*phase);
  // These are copies, so a function may replace itself while it runs.
  const std::array functions{touch_begin_fun, touch_move_fun, touch_end_fun, touch_cancel_fun};
  if (functions[index]) functions[index](*this, point);
  return std::array{touch_begin_return, touch_move_return, touch_end_return,
                    touch_cancel_return}[index];
}

std::optional<bool> AbstractNode::click() {
  if (const auto function = touch_click_fun) function(*this);
  return touch_click_return;
}

}  // namespace qm
