/*
 * Trades a fixed sum of gold for lives. Both buttons end in BackFun(), whether or not a purchase
 * went through, and isClick, cleared by show(), limits a showing to one purchase.
 */
#include "screens/BuyTiLi.h"

#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr int kRefillPrice = 220;

}  // namespace

BuyTiLi::BuyTiLi(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/BuyTiLi.json") {
  on_click("backItem", [this] { BackFun(); });
  on_click("OKItem", [this] { OKfun(); });
  set_label(*view, "price", kRefillPrice);
}

void BuyTiLi::show() {
  LayoutWindow::show();
  isClick = false;
  // The status bar hides the map before it opens this.
  find("backdrop")->set_visible(ui().stack().size() == 1);
}

void BuyTiLi::BackFun() {
  ui().hide_window("tili");
  switch_window("shop", "map");
}

void BuyTiLi::OKfun() {
  // Set only by a purchase that was paid, so a second click cannot take another 220 gold.
  if (isClick) return;
  const bool can_pay = player().get_gold() >= kRefillPrice;
  isClick = can_pay;
  if (can_pay) {
    player().addLife(GamePlayer::lifeMax);
    player().add_gold(-kRefillPrice);
  }
  BackFun();
  cclog("{}", can_pay ? "购买成功" : "购买失败");
}

}  // namespace qm
