/*
 * Prices each ware at 200, sends both back buttons to the map, and shows and hides the user info
 * together with the window.
 */
#include "screens/DlgShop.h"

namespace qm {
namespace {

constexpr ShopWindow::Prices kPrices{200, 200, 200, 200, 200};

}  // namespace

DlgShop::DlgShop(GameWorld& world) : ShopWindow(world, "CUI/quillmarsh/DlgShop.json", kPrices) {
  on_click("backBtn", [this] { backfun(); });
  on_click("backBtn_1", [this] { backfun(); });
}

void DlgShop::show() {
  ShopWindow::show();
  info.on_show();
}

void DlgShop::onhide() {
  ShopWindow::onhide();
  info.on_hide();
}

}  // namespace qm
