/*
 * Shows the player's title and pays its gold. setItemData() brings the title up to date with the
 * star total, then finds it in the title list to learn its prize.
 */
#include "screens/DlgNewTitle.h"

#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/title_prize.h"

namespace qm {

DlgNewTitle::DlgNewTitle(GameWorld& world)
    : LayoutWindow(world, "CUI/quillmarsh/DlgNewTitle.json") {
  on_click("getItem", [this] { GetTools(); });
  on_share_click("shaderItem", [] {});
}

void DlgNewTitle::show() {
  LayoutWindow::show();
  setItemData();
}

const std::string& DlgNewTitle::get_title() const { return player().getTitle(); }

void DlgNewTitle::setItemData() {
  // Must come first, since the label and the prize below both go by the title it leaves.
  player().checkNewTitle(levels().get_totalstat());
  set_label(*view, "label_title", get_title());

  const auto& titles = player().getTitleList();
  const auto title = std::ranges::find(titles, get_title(), &Title::title_name);
  const bool is_paid = title != titles.end() && pays_gold(*title);
  show_title_prize(*view, is_paid);
  // Beyond this point the iterator is valid, because is_paid requires a match.
  if (!is_paid) return;
  set_label(*view, "label_tools_count", fmt::format("x{}", title->gold_count));
  player().add_gold(title->gold_count);
}

}  // namespace qm
