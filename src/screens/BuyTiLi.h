#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The stamina refill, "tili". Every way out leads to the map, also from over the shop.
class BuyTiLi : public LayoutWindow {
 public:
  explicit BuyTiLi(GameWorld& world);

  void show() override;
  void BackFun();
  // The price is the same however much stamina is missing.
  void OKfun();

 private:
  bool isClick = false;
};

}  // namespace qm
