/*
 * Sells one of each tool in kCountedItems for a single price, then leads on to the shop. The price
 * is set by show() and cleared by onhide(), so OKfun() counts on the window being shown.
 */
#include "screens/IsBuyAllTools.h"

#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr int kPrice = 120;

}  // namespace

IsBuyAllTools::IsBuyAllTools(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/IsBuyAllTools.json") {
  on_click("backItem", [this] { backfun(); });
  on_click("OKItem", [this] { OKfun(); });
}

void IsBuyAllTools::show() {
  LayoutWindow::show();
  toolsPrice = kPrice;
  set_label(*view, "labelMoney", toolsPrice);
}

void IsBuyAllTools::onhide() {
  LayoutWindow::onhide();
  toolsPrice = 0;
}

void IsBuyAllTools::OKfun() {
  // Exactly 120 gold is enough; with 119 nothing is charged or given.
  if (player().get_gold() < toolsPrice) return switch_window("isbuyall", "map");
  player().add_gold(-toolsPrice);
  for (const ItemId tool : kCountedItems) player().setItemAddCount(tool, 1);
  switch_window("isbuyall", "shop");
}

}  // namespace qm
