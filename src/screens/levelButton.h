#pragma once

#include "screens/ChapterPiece.h"

namespace qm {

// A chapter's button on the one-screen map. That of a chapter not yet reached is hidden.
class levelButton : public ChapterPiece {
 public:
  explicit levelButton(GameWorld& world)
      : ChapterPiece(world, "CUI/quillmarsh/big_mappoint3.json", 20) {}

  void setPosition(Vec2 position) { set_position(position); }
  void setParent(Node& parent) { set_parent(parent); }
  void set_data(int chapter, const std::vector<int>& ids, int checkpoint);
  void set_open(const std::vector<int>& ids);

  // These only add a line in the log.
  void set_callback(Callback function);
  void opencall() const;
  void on_remove();
};

}  // namespace qm
