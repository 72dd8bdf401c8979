/*
 * Fills the shop with one row per tool and carries out purchases against the player's gold. The
 * constructor clones the rows from a pattern panel; afterwards setshoplist rewrites their labels
 * from the player's data, at each show, on each timer tick and after an upgrade. Purchases check
 * the gold first, and a shortage goes to the subclass through short_of_gold.
 */
#include "screens/ShopWindow.h"

#include "engine/widgets/scrolling.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

constexpr double kRowHeight = 160;
constexpr int kUpgradePrice = 50;

struct ShopRow {
  // A tool without upgrades leaves its texts empty, as colour does, so the first text settles it.
  bool has_levels() const { return !upgrades.front().empty(); }

  ItemId tool;
  // What the tool does at levels 2 to 6.
  std::array<std::string_view, kHighestToolLevel - 1> upgrades{};
};

// The order is that of the rows, and so also of the subclass's prices and of the itemimg_1,
// itemimg_2 images. Moving an entry means moving those too.
constexpr std::array<ShopRow, kTools.size()> kRows{{
    {ItemId::bomb, {"消除2层泡泡", "消除2-3层泡泡", "消除3层泡泡", "消除3-4层泡泡", "消除4层泡泡"}},
    {ItemId::ice,
     {"泡泡停止下降5秒", "泡泡停止下降6秒", "泡泡停止下降7秒", "泡泡停止下降8秒",
      "泡泡停止下降10秒"}},
    {ItemId::iron,
     {"消除经过的3行", "消除经过的3-4行", "消除经过的4行", "消除经过的4-5行", "消除经过的5行"}},
    {ItemId::wave,
     {"泡泡向后推5行", "泡泡向后推7行", "泡泡向后推9行", "泡泡向后推11行", "泡泡向后推13行"}},
    {ItemId::colour},
}};

}  // namespace

ShopWindow::ShopWindow(GameWorld& world, std::string_view file, Prices prices)
    : LayoutWindow(world, file), itemlist(prices) {
  const auto scrollView = find<ScrollView>("scrollView");
  const auto pattern = find("Panel_Item");
  for (int row = 1; row <= std::ssize(kRows); ++row) {
    const Node& panel =
        *shoplist.emplace_back(add_row(scrollView->inner(), *pattern, row, kRowHeight));
    // The handlers copy row, as the loop variable is gone by the time of a tap.
    ComponentUtil::createGUIbutton(panel.find("buyItem"), [this, row] { BuyFun(row); });
    ComponentUtil::createGUIbutton(panel.find("intensifyItem"), [this, row] { StrengthFun(row); });
  }
}

// Rows count from 1 and the table from 0; at() throws for a row outside it.
ItemId ShopWindow::tool_of(int row) { return kRows.at(row - 1).tool; }

void ShopWindow::show() {
  LayoutWindow::show();
  // A second show without a hide between them must not start the timer again.
  if (timer_.isIdle()) timer_.start(1, [this] { Update(); });
  setshoplist();
}

void ShopWindow::onhide() {
  LayoutWindow::onhide();
  timer_.stop();
}

void ShopWindow::setshoplist() {
  for (int row = 1; row <= std::ssize(shoplist); ++row) {
    const Node& panel = *shoplist[row - 1];
    set_label(panel, "goldfont2", itemlist[row - 1]);
    set_label(panel, "countTxt", player().getItemCount()[tool_of(row)]);
    widget(panel, "cuimg")->set_visible(true);
    widget(panel, fmt::format("itemimg_{}", row))->set_visible(true);
    show_upgrade(panel, row);
  }
}

void ShopWindow::show_upgrade(const Node& panel, int row) {
  const ShopRow& ware = kRows[row - 1];
  const int level = player().getItemlevelbyId(ware.tool);
  // At level 4 of 6 two upgrades are left, so both tags show; at level 5 only the nearer one does.
  const int upgrades_left = ware.has_levels() ? kHighestToolLevel - level : 0;
  // The price and its coin lie on the button, and are dimmed with it. A layout that lacks the
  // button was logged when the row was made.
  if (const auto button = panel.find("intensifyItem")) button->set_enabled(upgrades_left >= 1);
  widget(panel, "nextTag")->set_visible(upgrades_left >= 1);
  widget(panel, "afterNextTag")->set_visible(upgrades_left >= 2);

  if (!ware.has_levels()) {
    set_label(panel, "labelBox2", "");
    set_label(panel, "goldfont1", "");
    widget(panel, "goidicon")->set_visible(false);
  } else if (level >= kHighestToolLevel) {
    set_label(panel, "labelBox", "LV:MAX");
    set_label(panel, "labelBox2", "道具已到满级");
    set_label(panel, "goldfont1", 0);
  } else {
    // upgrades starts at level 2, so index level - 1 is the next level and index level the one
    // after. At level 1 these are the texts for levels 2 and 3; at level 5 the second would lie
    // past the end, hence the empty text.
    set_label(panel, "labelBox", ware.upgrades.at(level - 1));
    set_label(panel, "labelBox2", upgrades_left >= 2 ? ware.upgrades[level] : "");
    set_label(panel, "goldfont1", kUpgradePrice);
  }
}

// The labels aren't rewritten here; the new count appears at the next timer tick.
void ShopWindow::go_buy(int row) {
  const int price = itemlist.at(row - 1);
  if (player().get_gold() < price) return short_of_gold(Ware::piece);
  player().add_gold(-price);
  player().setItemAddCount(tool_of(row), 1);
}

void ShopWindow::StrengthFun(int row) {
  const ShopRow& ware = kRows.at(row - 1);
  // Checked again at the tap, since go_upgrade itself knows no upper limit.
  if (!ware.has_levels() || player().getItemlevelbyId(ware.tool) >= kHighestToolLevel) return;
  go_upgrade(ware.tool, kUpgradePrice);
}

void ShopWindow::go_upgrade(ItemId tool, int price) {
  if (player().get_gold() < price) return short_of_gold(Ware::level);
  player().setItemAddlevelbyId(tool, 1);
  player().add_gold(-price);
  // Shows the new level and its next effects at once, without waiting for the tick.
  setshoplist();
}

}  // namespace qm
