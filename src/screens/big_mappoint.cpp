/*
 * Fills a chapter's card with its names and picture, then either opens it with stars and a tap
 * handler or shows it locked.
 */
#include "screens/big_mappoint.h"

#include "screens/chapter_names.h"

namespace qm {

void big_mappoint::set_data(int chapter, const std::vector<int>& ids, int checkpoint) {
  // Must come first, because show_scene builds the file name from it: chapter 3 uses 3.png when
  // open and 3_b.png when locked.
  index = chapter;
  // Throws for a chapter without a name, that is, outside 1 to 12.
  const ChapterName& name = kChapterNames.at(chapter - 1);
  set_label(*view, "chapterName", fmt::format("第{}章 {}", chapter, name.chinese));
  set_label(*view, "chapterEnglish", name.english);
  if (is_reached(checkpoint)) return set_open(ids);
  show_scene("lock_btn", "_b.png");
  find("lockHint")->set_visible(true);
}

void big_mappoint::set_open(const std::vector<int>& ids) {
  show_stars(ids);
  find("stars")->set_visible(true);
  show_scene("map_btn", ".png");
  on_click("map_btn", [this] { opencall(); });
}

void big_mappoint::show_scene(std::string_view button, std::string_view ending) {
  const auto scene = find<Button>(button);
  scene->set_frame(
      world_.engine.assets.frame(fmt::format("CUI/quillmarsh/uiimages/bb/{}{}", index, ending)));
  scene->set_visible(true);
}

}  // namespace qm
