#pragma once

#include "progress/Data_title.h"
#include "screens/LayoutWindow.h"

namespace qm {

constexpr bool pays_gold(const Title& title) { return title.tool_index == 0; }

// Of the reward pictures "t_1" to "t_6" under `root`, shows only the last, the gold, or none.
inline void show_title_prize(const Node& root, bool is_gold) {
  constexpr int kGoldPicture = 6;
  for (int i = 1; i <= kGoldPicture; ++i) {
    widget(root, fmt::format("t_{}", i))->set_visible(is_gold && i == kGoldPicture);
  }
}

}  // namespace qm
