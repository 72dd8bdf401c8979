#pragma once

#include "kit/BaseComponent.h"

namespace qm {

// Where a window comes to stand. The full-screen slot and the two side slots exclude each other.
enum class AppearType { left = 1, right, full_screen, front_on_touch, centred };

// What `UIManager` asks of a window. The constructor of one sets its view.
class ManagedWindow : public Window {
 public:
  using Factory = std::function<std::shared_ptr<ManagedWindow>(
      const std::string& name, const std::string& texture, const Rect& box)>;

  virtual void setPosition(Vec2 position) = 0;
  virtual double get_width() const = 0;
  virtual double get_height() const = 0;
  virtual void active(bool is_active) = 0;
  // Slides in from its side.
  virtual void move(Vec2 target, AppearType side) = 0;
  virtual void setTouchBeganFun(std::function<void()> function) = 0;
  // Starts again what its view was doing before it was hidden.
  virtual void resumeChildAction() = 0;
  virtual void destroy() = 0;
};

}  // namespace qm
