/*
 * Hands a view's touches to the component's began, moved and ended methods, as long as the
 * beginning was accepted.
 */
#include "kit/BaseComponent.h"

namespace qm {

void BaseComponent::regist_touch_event() {
  if (!view) return;
  // The component owns the view, so a shared handle here would keep both alive forever.
  view->set_touch_handler([handle = weak_from_this()](const Touch& touch) {
    if (const auto self = handle.lock()) self->dispatch(touch);
  });
  set_touch_enabled(true);
}

void BaseComponent::set_touch_enabled(bool is_enabled) {
  if (view) view->set_touch_enabled(is_enabled);
}

bool BaseComponent::dispatch(const Touch& touch) {
  if (touch.phase == TouchPhase::began) return is_following_ = touch_began(touch.point);
  if (!is_following_) return false;
  return touch.phase == TouchPhase::moved ? touch_moved(touch.point) : touch_ended(touch.point);
}

}  // namespace qm
