/*
 * Installs one touch handler on a widget, which shows the press and calls the click function. A
 * button made without a click function has no handler, and so no press effect, until
 * setTouchClickFun() is called.
 */
#include "ui/GUIbutton.h"

#include "engine/base/log.h"

namespace qm {
namespace {

constexpr Color kPressedTint{100, 100, 100};
constexpr Color kDisabledTint{80, 80, 70};

void show_touch(Node& widget, TouchPhase phase, const std::optional<Action>& press) {
  // Each phase but the beginning makes it white again, a move included.
  if (!press) return widget.set_tint(phase == TouchPhase::began ? kPressedTint : kWhite);
  if (phase != TouchPhase::began) return;
  // A quick second press starts the action afresh instead of running two at once.
  widget.stop_all_actions();
  widget.run(*press);
}

}  // namespace

GUIbutton GUIbutton::create(std::shared_ptr<Node> widget, ClickFunction click,
                            std::optional<qm::Action> press) {
  if (!widget) log_error("guiObj is not null ..............");
  GUIbutton wrapper;
  wrapper.button = std::move(widget);
  if (click) wrapper.setTouchClickFun(std::move(click));
  if (press) wrapper.setTouchClickEffectAction(std::move(*press));
  return wrapper;
}

void GUIbutton::setTouchClickFun(ClickFunction click) {
  if (!button) return;
  // The handler lives in the widget, so it refers to it plainly: a shared_ptr would make the
  // widget own itself. `press` shares the wrapper's Action, so an action that is set later still
  // takes effect.
  button->set_touch_handler(
      [&widget = *button, press = Action, click = std::move(click)](const Touch& touch) {
        // A disabled widget keeps the tint that setTouchEnabled() gave it.
        if (widget.is_touch_enabled()) show_touch(widget, touch.phase, *press);
        if (touch.is_click() && click) click();
      });
}

void GUIbutton::setTouchEnabled(bool is_enabled) {
  if (!button) return;
  button->set_touch_enabled(is_enabled);
  button->set_tint(is_enabled ? kWhite : kDisabledTint);
}

void GUIbutton::setEnabled(bool is_enabled) {
  setTouchEnabled(is_enabled);
  if (button) button->set_visible(is_enabled);
}

void GUIbutton::setPosition(Vec2 position) {
  if (button) button->set_position(position);
}

}  // namespace qm
