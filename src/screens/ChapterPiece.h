#pragma once

#include "screens/LayoutPiece.h"

namespace qm {

// What stands for a chapter on any form of the level map. An open one shows its stars, and tells of
// a tap.
class ChapterPiece : public LayoutPiece {
 public:
  using Callback = std::function<void(int chapter)>;

  void set_callback(Callback function) { callback = std::move(function); }
  void opencall() const;
  void on_remove();

 protected:
  using LayoutPiece::LayoutPiece;
  ~ChapterPiece() = default;

  bool is_reached(int checkpoint) const;
  // "14/27": the stars earned in those levels, out of all that they hold.
  void show_stars(const std::vector<int>& ids);

  int index = 0;

 private:
  Callback callback;
};

}  // namespace qm
