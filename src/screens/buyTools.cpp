/*
 * Specialises the tool shop with its own prices and a button that closes it and starts a level.
 */
#include "screens/buyTools.h"

#include "progress/GamePlayer.h"
#include "screens/small_mappoint.h"
#include "screens/whole_number.h"

namespace qm {
namespace {

// In row order: bomb 80, ice 60, iron 100, wave 60, colour 60.
constexpr ShopWindow::Prices kPrices{80, 60, 100, 60, 60};

}  // namespace

buyTools::buyTools(GameWorld& world) : ShopWindow(world, "CUI/quillmarsh/buyTools.json", kPrices) {
  on_click("backBtn", [this] { closefun(); });
  on_click("fightBtn", [this] { backfun(); });
}

void buyTools::backfun() {
  if (const auto button = obj.lock()) button->Callfun();
  closefun();
}

void buyTools::go_buy(int row) {
  // Remembered for buyover, which is told only the gold. Before the first buy it is empty, and a
  // reply then sets the gold without adding a tool.
  clickindex = row;
  ShopWindow::go_buy(row);
}

void buyTools::short_of_gold(Ware ware) {
  if (ware == Ware::level) ui().show_window("map");
}

void buyTools::buyover(int status, const nlohmann::json& reply) {
  const auto gold = whole_number(reply, "gold");
  if (status != 0 || !gold) return;
  player().set_gold(*gold);
  if (clickindex) player().setItemAddCount(tool_of(*clickindex), 1);
}

}  // namespace qm
