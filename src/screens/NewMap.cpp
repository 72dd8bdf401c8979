/*
 * Lays one button per chapter over the map, at the places marked by images in the layout. Each
 * show reads those places into levelPositonList and then builds the buttons from it, in chapter
 * order; hiding drops both.
 */
#include "screens/NewMap.h"

#include "progress/MapManager.h"

namespace qm {
namespace {

constexpr MapWindow::Places kPlaces{
    .status_bar = {0, 1130}, .menu_open = {130, 130}, .menu_folded = {0, 0}};

}  // namespace

NewMap::NewMap(GameWorld& world) : MapWindow(world, "CUI/quillmarsh/newMap.json", kPlaces) {
  lay_on_sheet({200, 44, 44, 40});
}

void NewMap::onhide() {
  MapWindow::onhide();
  remove_buttons();
  levelPositonList.clear();
}

void NewMap::SetFun() {
  cclog("NewMap:SetFun( ).............");
  MapWindow::SetFun();
}

void NewMap::build_chapters() {
  getLevelPosition();
  showLevel();
}

void NewMap::getLevelPosition() {
  levelPositonList.clear();
  for (int number = 1; number <= std::ssize(levels().get_mapPoint()); ++number) {
    // The layout must hold an image for each chapter, level1_img onwards, as the result is used
    // without a null test.
    const Vec2 place = find(fmt::format("level{}_img", number))->position();
    cclog("chapter {} stands at {}, {}", number, place.x, place.y);
    levelPositonList.push_back(place);
  }
}

void NewMap::showLevel() {
  remove_buttons();
  for (int number = 0; const Vec2 place : levelPositonList) {
    const MapChapter& chapter = levels().get_mapPoint()[number];
    // A deque doesn't move its elements as it grows, so the pointer to itself that a button's
    // click handler holds stays valid.
    levelButton& button = pointlist.emplace_back(world_);
    button.setPosition(place);
    button.setParent(*view);
    // number is still the index above and becomes the chapter here: element 0 is chapter 1.
    button.set_data(++number, chapter.point, chapter.checkpoint);
    button.set_callback([this](int opened) { openPoint(opened); });
  }
}

void NewMap::remove_buttons() {
  for (levelButton& button : pointlist) button.on_remove();
  pointlist.clear();
}

}  // namespace qm
