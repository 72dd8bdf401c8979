#pragma once

#include <nlohmann/json_fwd.hpp>

#include "screens/ShopWindow.h"

namespace qm {

class small_mappoint;

// A second form of the tool shop, cheaper and with a button that starts a level. It has no key; its
// buttons take it for "buytools".
class buyTools : public ShopWindow {
 public:
  explicit buyTools(GameWorld& world);

  void set_fight(std::weak_ptr<small_mappoint> button) { obj = std::move(button); }
  // Starts that button's level, if the button is still there.
  void backfun();
  void closefun() { ui().hide_window("buytools"); }
  void go_buy(int row) override;
  // Takes a server's word on the last buy. A reply that names no gold changes nothing.
  void buyover(int status, const nlohmann::json& reply);

 private:
  void short_of_gold(Ware ware) override;

  std::weak_ptr<small_mappoint> obj;
  std::optional<int> clickindex;  // the row of the last buy
};

}  // namespace qm
