/*
 * Turns the help pages by button, and has each page turn call setCheck() so that the marks follow
 * the page.
 */
#include "screens/DlghelpUI.h"

namespace qm {

DlghelpUI::DlghelpUI(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlghelpUI.json") {
  on_click("homeItem", [this] { HomeCall(); });
  on_click("nextItem", [this] { NextCall(); });
  on_click("backItem", [this] { BackCall(); });
  pageView->set_turn_handler([this] {
    cclog("the page index is:page {} ", pageView->current_page() + 1);
    setCheck();
  });
}

void DlghelpUI::setCheck() {
  for (int page = 0; const auto& child : checkGroupPanel->children()) {
    // Counts each child, check box or not, so a mark's place in the panel decides its page.
    const bool is_shown = page++ == pageView->current_page();
    if (auto* mark = dynamic_cast<CheckBox*>(child.get())) mark->set_selected(is_shown);
  }
}

}  // namespace qm
