/*
 * Adds a way back to the map and a user info panel to ShopWindow; running short of gold also leads
 * to the map.
 */
#pragma once

#include "screens/ShopWindow.h"
#include "screens/UserInfo.h"

namespace qm {

// The tool shop, "shop".
class DlgShop : public ShopWindow {
 public:
  explicit DlgShop(GameWorld& world);

  void show() override;
  void onhide() override;
  void backfun() { switch_window("shop", "map"); }

 private:
  void short_of_gold(Ware) override { backfun(); }

  UserInfo info{world_, *view};
};

}  // namespace qm
