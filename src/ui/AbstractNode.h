#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace qm {

// The base of the widgets that are built in code. It must be held by a shared_ptr, and its view
// answers touches only for as long as it is.
class AbstractNode : public std::enable_shared_from_this<AbstractNode> {
 public:
  using TouchFunction = std::function<void(AbstractNode&, Vec2)>;
  using ClickFunction = std::function<void(AbstractNode&)>;

  static std::shared_ptr<AbstractNode> create() { return std::make_shared<AbstractNode>(); }
  virtual ~AbstractNode() = default;

  void setTouchBeganFun(TouchFunction function) { touch_begin_fun = std::move(function); }
  void setTouchMovedFun(TouchFunction function) { touch_move_fun = std::move(function); }
  void setTouchEndedFun(TouchFunction function) { touch_end_fun = std::move(function); }
  void setTouchCancelFun(TouchFunction function) { touch_cancel_fun = std::move(function); }
  void setTouchClickFun(ClickFunction function) { touch_click_fun = std::move(function); }
  // Kept, but never called.
  void setTouchDoubleClickFun(ClickFunction function) {
    touch_double_click_fun = std::move(function);
  }

  void setTouchBeganReturnValue(bool value) { touch_begin_return = value; }
  void setTouchMovedReturnValue(bool value) { touch_move_return = value; }
  void setTouchEndedReturnValue(bool value) { touch_end_return = value; }
  void setTouchCancelReturnValue(bool value) { touch_cancel_return = value; }
  void setTouchClickReturnValue(bool value) { touch_click_return = value; }
  void setTouchDoubleClickReturnValue(bool value) { touch_double_click_return = value; }

  void setPosition(Vec2 position);
  std::optional<Vec2> getPosition() const;
  void setAnchorPoint(Vec2 anchor);

  // Hooks the view's touches to baseScriptTouchHandler. A touch whose beginning is answered with
  // false is not followed.
  virtual void registerScriptTapHandler();
  // Calls the phase's function and gives the phase's return value.
  std::optional<bool> baseScriptTouchHandler(std::optional<TouchPhase> phase, Vec2 point);

  std::shared_ptr<Node> view;

 protected:
  // Calls the click function and gives its return value.
  std::optional<bool> click();

 private:
  TouchFunction touch_begin_fun, touch_move_fun, touch_end_fun, touch_cancel_fun;
  ClickFunction touch_click_fun, touch_double_click_fun;
  bool touch_begin_return = true;
  bool touch_move_return = true;
  bool touch_end_return = true;
  bool touch_cancel_return = true;
  bool touch_double_click_return = true;
  std::optional<bool> touch_click_return;
  bool is_following_ = false;
};

}  // namespace qm
