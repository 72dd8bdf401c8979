/*
 * Lays out one chapter's levels and its heading. show() picks the chapter, and set_point() puts a
 * button over a placeholder for each level. Choosing a level calls back to refresh the player's
 * info and shut out further input; onhide() drops the buttons.
 */
#include "screens/MapPointUI.h"

#include "core/KeypadMainLayer.h"
#include "progress/MapManager.h"
#include "screens/chapter_names.h"

namespace qm {
namespace {

// Slots 1 to 6 are for main levels and 7 to 9 for reward levels, so a chapter may hold at most six
// and three of them.
constexpr int kFirstRewardSlot = 7;
constexpr int kSlots = 9;
// The blank between the chapter's number and its name, as wide as in the heading's font.
constexpr double kNameGap = 12;

std::string slot_name(int slot) { return fmt::format("po_{}", slot); }

}  // namespace

MapPointUI::MapPointUI(GameWorld& world) : LayoutWindow(world, "CUI/quillmarsh/MapPointUI.json") {
  on_click("backBtn", [this] { closeCall(); });
}

void MapPointUI::show() {
  LayoutWindow::show();
  // With no chapter chosen yet the stored number is 0, which becomes chapter 1.
  set_point(std::max(levels().get_mapoint(), 1));
  info.on_show();
}

void MapPointUI::onhide() {
  LayoutWindow::onhide();
  info.on_hide();
  for (const auto& button : pointlist) button->on_remove();
  pointlist.clear();
}

void MapPointUI::set_point(int chapter) {
  pointlist.clear();
  shield_->set_visible(false);
  // add_button() hides the placeholders it covers, so those of the last chapter must come back
  // first. Slots without a level keep theirs.
  for (int slot = 1; slot <= kSlots; ++slot) find(slot_name(slot))->set_visible(true);

  set_label(*view, "levelabel", chapter);
  set_label(*view, "chapterName", kChapterNames.at(chapter - 1).chinese);
  set_label(*view, "chapterEnglish", kChapterNames.at(chapter - 1).english);
  lay_heading();

  int main_slot = 1;
  int reward_slot = kFirstRewardSlot;
  for (const int id : levels().get_mapPoint().at(chapter - 1).point) {
    // Two main levels and a reward level take po_1, po_2 and po_7, in whatever order the ids come.
    add_button(id, is_reward_level(id) ? reward_slot++ : main_slot++);
  }
  find("rewardHeading")->set_visible(reward_slot > kFirstRewardSlot);
}

// Side by side and centred together, whatever the lengths of the number and the name.
void MapPointUI::lay_heading() const {
  using Part = std::pair<std::shared_ptr<Node>, double>;  // and the room before it
  const std::array parts{Part{find("chapterOrdinal"), 0}, Part{find("levelabel"), 0},
                         Part{find("chapterWord"), 0}, Part{find("chapterName"), kNameGap}};
  const auto room = [](const Part& part) {
    // The size is taken before scaling, so the scale has to be multiplied in.
    return part.second + part.first->size().width * part.first->scale().x;
  };
  double width = 0;
  for (const Part& part : parts) width += room(part);
  // In a parent 720 wide, parts that take 312 with the gap start at 204.
  double left = (parts.front().first->parent()->size().width - width) / 2;
  for (const Part& part : parts) {
    // Anchored at the left edge, so that x is where the part begins.
    part.first->set_anchor({0, 0.5});
    part.first->set_position({left + part.second, part.first->position().y});
    left += room(part);
  }
}

void MapPointUI::add_button(int id, int slot) {
  const auto place = find(slot_name(slot));
  place->set_visible(false);
  // The list holds pointers, so this reference outlives its growth.
  small_mappoint& button = *pointlist.emplace_back(std::make_shared<small_mappoint>(world_, [this] {
    info.Update();
    shut_out_input();
  }));
  button.set_position(place->position());
  button.set_parent(*view);
  if (!is_reward_level(id)) return button.set_data(id);
  button.set_index(id);
  button.set_hpointopen();
}

void MapPointUI::shut_out_input() {
  shield_->set_visible(true);
  // An empty handler swallows the back key. The shield stays up until the next set_point() lowers
  // it.
  world_.game_KeypadMainLayer->setBackClickFun([] {});
}

}  // namespace qm
