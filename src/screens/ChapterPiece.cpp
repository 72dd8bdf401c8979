/*
 * Passes a chapter's tap to whoever set the callback, and reads reached levels and stars from the
 * saved progress.
 */
#include "screens/ChapterPiece.h"

#include "progress/GamePlayer.h"
#include "progress/MapManager.h"

namespace qm {

void ChapterPiece::opencall() const {
  if (callback) callback(index);
}

void ChapterPiece::on_remove() {
  LayoutPiece::on_remove();
  // Lets go of whatever the callback captured; a later opencall() then does nothing.
  callback = nullptr;
}

bool ChapterPiece::is_reached(int checkpoint) const {
  return checkpoint <= world_.player_manager->get_towermax();
}

void ChapterPiece::show_stars(const std::vector<int>& ids) {
  int stars = 0;
  for (const int id : ids) {
    // A level without a record adds no stars, yet still counts towards the total.
    if (const TowerRecord* record = world_.map_manager->getTowerData_byId(id))
      stars += record->star;
  }
  set_label(*view, "starTxt", fmt::format("{}/{}", stars, kMostStars * ids.size()));
}

}  // namespace qm
