#pragma once

#include "engine/widgets/scrolling.h"
#include "screens/LayoutWindow.h"

namespace qm {

// The help pages, "help". They stay on the page on which they were left.
class DlghelpUI : public LayoutWindow {
 public:
  explicit DlghelpUI(GameWorld& world);

  void HomeCall() { switch_window("help", "map"); }
  void NextCall() { pageView->scroll_to_page(pageView->current_page() + 1); }
  void BackCall() { pageView->scroll_to_page(pageView->current_page() - 1); }
  void setCheck();

 private:
  std::shared_ptr<PageView> pageView = find<PageView>("PageView");
  std::shared_ptr<Node> checkGroupPanel = find("checkGroupPanel");
};

}  // namespace qm
