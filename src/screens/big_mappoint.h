#pragma once

#include "screens/LayoutPiece.h"

namespace qm {

// A chapter's card on the level map: its scene and stars, or its scene under a lock.
class big_mappoint : public LayoutPiece {
 public:
  using Callback = std::function<void(int chapter)>;

  explicit big_mappoint(GameWorld& world)
      : LayoutPiece(world, "CUI/quillmarsh/big_mappoint_2.json", 5) {}

  void set_data(int chapter, const std::vector<int>& ids, int checkpoint);
  void set_open(const std::vector<int>& ids);
  // Told of a tap on the open card.
  void set_callback(Callback function) { callback = std::move(function); }
  void opencall() const;
  void on_remove();

 private:
  void show_scene(std::string_view button, std::string_view ending);

  int index = 0;
  Callback callback;
};

}  // namespace qm
