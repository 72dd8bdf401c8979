#pragma once

#include <array>
#include <string_view>

#include "engine/base/geometry.h"

namespace qm {

enum class TouchPhase { began, moved, ended, cancelled };

constexpr std::string_view EVENT_TOUCH_BEGAN = "began";
constexpr std::string_view EVENT_TOUCH_MOVED = "moved";
constexpr std::string_view EVENT_TOUCH_ENDED = "ended";
constexpr std::string_view EVENT_TOUCH_CANCELLED = "cancelled";

constexpr std::string_view name_of(TouchPhase phase) {
  constexpr std::array kNames{EVENT_TOUCH_BEGAN, EVENT_TOUCH_MOVED, EVENT_TOUCH_ENDED,
                              EVENT_TOUCH_CANCELLED};
  return kNames[static_cast<int>(phase)];
}

// One phase of a touch, as the node on which it began is told of it.
struct Touch {
  TouchPhase phase;
  Vec2 point;    // on the screen
  Vec2 start;    // where the finger went down
  bool is_over;  // the finger is on the node, and nothing has come between them

  bool is_click() const { return phase == TouchPhase::ended && is_over; }
  bool is_last() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

constexpr int kBackKey = 8;
constexpr int kMenuKey = 27;

}  // namespace qm
