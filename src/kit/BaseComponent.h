#pragma once

#include "engine/scene/Node.h"

namespace qm {

// The base of the older kit's windows: it sorts the touches on its view by phase. It must be held
// by a shared_ptr.
class BaseComponent : public std::enable_shared_from_this<BaseComponent> {
 public:
  virtual ~BaseComponent() = default;

  // A touch whose beginning is answered with false is not followed.
  void regist_touch_event();
  void set_touch_enabled(bool is_enabled);
  // When these are called is up to the derived class.
  void set_click_event(std::function<void()> function) { _click_event = std::move(function); }
  void set_double_click_event(std::function<void()> function) {
    _double_click_event = std::move(function);
  }

  std::shared_ptr<Node> view;

 protected:
  virtual bool touch_began(Vec2) { return true; }
  virtual bool touch_moved(Vec2) { return true; }
  // Also for a touch that is cancelled.
  virtual bool touch_ended(Vec2) { return true; }

  std::function<void()> _click_event;
  std::function<void()> _double_click_event;

 private:
  bool dispatch(const Touch& touch);

  bool is_following_ = false;
};

class Window : public BaseComponent {};

class CardCollectionWin : public Window {};

}  // namespace qm
