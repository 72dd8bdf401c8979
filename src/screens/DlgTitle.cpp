/*
 * Builds one row for each title when the window is made, and fills the rows anew after each show.
 * setList() runs a tenth of a second after show(), brings the held title up to date and then walks
 * the rows and the titles side by side.
 */
#include "screens/DlgTitle.h"

#include "engine/actions/actions.h"
#include "engine/widgets/scrolling.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/title_prize.h"

namespace qm {
namespace {

constexpr double kRowHeight = 180;

void fill_row(const Node& row, const Title& title, int stars) {
  // Capped at the goal, so 50 stars against a goal of 30 read "30/30", tick the box and fill the
  // bar.
  const int earned = std::min(stars, title.star);
  set_label(row, "fontlabel", fmt::format("星星数量达到 {} 个时获得", title.star));
  set_label(row, "NameLabel", title.title_name);
  set_label(row, "totoalStarLabel", fmt::format("{}/{}", earned, title.star));
  widget<CheckBox>(row, "CheckBox_got")->set_selected(earned == title.star);
  // Whole-number division rounds down: 20 of 30 stars give 66. The goal must not be 0.
  widget<LoadingBar>(row, "progress")->set_percent(earned * 100 / title.star);
  show_title_prize(row, pays_gold(title));
  if (pays_gold(title)) set_label(row, "tools_count", fmt::format("X{}", title.gold_count));
}

}  // namespace

DlgTitle::DlgTitle(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/DlgTitle.json") {
  on_click("backItem", [this] { CloseFun(); });
  on_share_click("shareItem", [this] { share_screen(); });

  const int count = std::ssize(player().getTitleList());
  const auto list = find<ScrollView>("scrollView1");
  const auto pattern = find("Panel_Item");
  list->set_inner_size({kScreenSize.width, kRowHeight * count});
  for (int i = 1; i <= count; ++i) rows_.push_back(add_row(list->inner(), *pattern, i, kRowHeight));
}

void DlgTitle::show() {
  LayoutWindow::show();
  view->run(sequence(delay(0.1), call([this] { setList(); })));
}

void DlgTitle::setList() {
  const int stars = levels().get_totalstat();
  player().checkNewTitle(stars);
  set_label(*view, "CurstarLabel", stars);
  set_label(*view, "CurrentName", player().getTitle());

  int reached = 0;
  // The rows are matched to the titles by position alone, so the list must not grow after the
  // constructor has counted it, or row would run past the end.
  for (auto row = rows_.begin(); const Title& title : player().getTitleList()) {
    fill_row(**row++, title, stars);
    if (title.star <= stars) ++reached;
  }
  set_label(*view, "totoalStar", fmt::format("{}/{}", reached, rows_.size()));
}

}  // namespace qm
