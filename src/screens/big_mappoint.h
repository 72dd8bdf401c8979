#pragma once

#include "screens/ChapterPiece.h"

namespace qm {

// A chapter's card on the level map: its scene and stars, or its scene under a lock.
class big_mappoint : public ChapterPiece {
 public:
  explicit big_mappoint(GameWorld& world)
      : ChapterPiece(world, "CUI/quillmarsh/big_mappoint_2.json", 5) {}

  void set_data(int chapter, const std::vector<int>& ids, int checkpoint);
  void set_open(const std::vector<int>& ids);

 private:
  void show_scene(std::string_view button, std::string_view ending);
};

}  // namespace qm
