/*
 * Sets up a chapter's button and logs its main events before passing them to ChapterPiece.
 */
#include "screens/levelButton.h"

namespace qm {

void levelButton::set_data(int chapter, const std::vector<int>& ids, int checkpoint) {
  cclog("初始化选关按钮");
  index = chapter;
  set_label(*view, "chapterNumber", chapter);
  // Set both ways. A chapter not reached gets neither stars nor a tap handler, so set_open is left
  // to the reached ones.
  view->set_visible(is_reached(checkpoint));
  if (is_reached(checkpoint)) set_open(ids);
}

void levelButton::set_open(const std::vector<int>& ids) {
  show_stars(ids);
  on_click("open", [this] { opencall(); });
}

void levelButton::set_callback(Callback function) {
  cclog("点下选关按钮22");
  ChapterPiece::set_callback(std::move(function));
}

void levelButton::opencall() const {
  cclog("点下选关按钮");
  ChapterPiece::opencall();
}

void levelButton::on_remove() {
  cclog("删除选关界面的按钮");
  ChapterPiece::on_remove();
}

}  // namespace qm
