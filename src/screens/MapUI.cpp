/*
 * Builds the map's pages, a card on a page for each chapter, and keeps the page marks in step with
 * the page shown. A server reply may replace level records first; set_point() then rebuilds
 * everything from the map manager.
 */
#include "screens/MapUI.h"

#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "screens/whole_number.h"

namespace qm {
namespace {

constexpr MapWindow::Places kPlaces{
    .status_bar = UserInfo::kUsualPlace, .menu_open = {-250, -530}, .menu_folded = {-420, -710}};
constexpr Size kPageSize{720, 720};

std::vector<TowerRecord> records_in(const nlohmann::json& reply) {
  std::vector<TowerRecord> records;
  if (!reply.contains("tower")) return records;
  for (const auto& entry : reply["tower"]) {
    const auto id = whole_number(entry, "id");
    const auto point = whole_number(entry, "point");
    const auto star = whole_number(entry, "star");
    // An entry that lacks one of the three numbers is skipped and the others still count. Stars
    // above kMostStars are cut to it.
    if (id && point && star) records.push_back({*id, *point, std::min(*star, kMostStars)});
  }
  return records;
}

}  // namespace

MapUI::MapUI(GameWorld& world) : MapWindow(world, "CUI/quillmarsh/Map_2.json", kPlaces) {
  view->add_child(world.engine.assets.sprite("map.jpg"), -1);
  on_click("lastItem", [this] { nextItemfun(); });
  on_click("nextItem", [this] { lastItemfun(); });
  PageView_map->set_turn_handler([this] {
    cclog("page {}", PageView_map->current_page() + 1);
    setCheck();
  });
  // The layout's marks are numbered from 0, and one is looked up for each chapter.
  for (std::size_t i = 0; i < levels().get_mapPoint().size(); ++i) {
    page_checkes.push_back(find<CheckBox>(fmt::format("page_1_{}", i)));
  }
}

void MapUI::set_point() {
  pointlist.clear();
  PageView_map->remove_all_pages();
  for (int number = 0; const MapChapter& chapter : levels().get_mapPoint()) {
    const auto page = std::make_shared<Node>();
    page->set_size(kPageSize);
    PageView_map->add_page(page);

    // A deque leaves its elements where they are as it grows, so earlier cards do not move when
    // later ones are added.
    big_mappoint& card = pointlist.emplace_back(world_);
    card.set_position({0, 0});
    card.set_parent(*page);
    card.set_data(++number, chapter.point, chapter.checkpoint);
    card.set_callback([this](int opened) { openPoint(opened); });
  }
  // Chapters count from 1, pages from 0.
  PageView_map->jump_to_page(home_chapter() - 1);
  setCheck();
}

int MapUI::home_chapter() const {
  if (const int opened = levels().get_mapoint()) return opened;
  // Counts the chapters whose checkpoint has been reached. With checkpoints 1, 10 and 20 and a
  // highest level of 12 that gives chapter 2; it relies on the checkpoints rising.
  return static_cast<int>(std::ranges::count_if(levels().get_mapPoint(), [&](const auto& chapter) {
    return chapter.checkpoint <= player().get_towermax();
  }));
}

// The marks count from the last one.
void MapUI::setCheck() {
  for (auto page = std::ssize(page_checkes); const auto& mark : page_checkes) {
    // With five marks, `page_1_4` stands for the first page and `page_1_0` for the fifth.
    mark->set_selected(--page == PageView_map->current_page());
  }
}

void MapUI::turn_page(int step) {
  PageView_map->scroll_to_page(PageView_map->current_page() + step);
}

void MapUI::get_mapDataOver(int status, const nlohmann::json& reply) {
  // After a failed request the records stay as they are, and the map is still built from them.
  if (status == 0) levels().setData(records_in(reply));
  set_point();
}

}  // namespace qm
