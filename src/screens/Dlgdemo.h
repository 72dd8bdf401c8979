#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// A demonstration of a layout's animations, "demo". No screen shows it.
class Dlgdemo : public LayoutWindow {
 public:
  explicit Dlgdemo(GameWorld& world);

  void show() override;
  void Beginfun() { play("logoAnimation"); }
  // The window stays.
  void close() {}

 private:
  // Unlike on_click(), it does not tint the button.
  void on_release(std::string_view name, std::function<void()> function);
  void play(const std::string& animation);
};

}  // namespace qm
