#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The first window of every run, "loading". It brings the profile and the sound switches up to
// date, shows the logo, and hands over to the map.
class DlgLoading : public LayoutWindow {
 public:
  explicit DlgLoading(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlgLoading.json") {}

  void show() override;
  // What follows the logo's fading in.
  void fadeIn1();

 private:
  void settle_sound();

  std::shared_ptr<Node> logo = find("logo");
};

}  // namespace qm
