#pragma once

#include "core/timer.h"
#include "progress/ItemId.h"
#include "screens/LayoutWindow.h"

namespace qm {

// What every form of the tool shop has: a row for each tool, which sells a piece of it and its next
// level. Rows count from 1, and are refreshed every second.
class ShopWindow : public LayoutWindow {
 public:
  // What a piece costs, row by row.
  using Prices = std::array<int, kTools.size()>;

  void show() override;
  void onhide() override;

  void BuyFun(int row) { go_buy(row); }
  virtual void go_buy(int row);
  void StrengthFun(int row);
  void go_upgrade(ItemId tool, int price);
  void Update() { setshoplist(); }
  void setshoplist();

 protected:
  enum class Ware { piece, level };

  ShopWindow(GameWorld& world, std::string_view file, Prices prices);

  // The player has asked for something and lacks the gold.
  virtual void short_of_gold(Ware ware) = 0;
  static ItemId tool_of(int row);

 private:
  void show_upgrade(const Node& panel, int row);

  Prices itemlist;
  std::vector<std::shared_ptr<Node>> shoplist;
  timer timer_{world_.engine.scheduler};
};

}  // namespace qm
