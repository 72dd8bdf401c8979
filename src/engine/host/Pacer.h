#pragma once

#include <chrono>

#include "engine/base/Scheduler.h"

namespace qm {

// Turns real time into steps, exactly sixty a second whatever the display's rate.
class Pacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // After a longer stall the game goes on where it was instead of rushing.
  static constexpr int kMostCatchUp = 6;

  explicit Pacer(Time start) : start_(start) {}

  int take_due_steps(Time now) {
    const Steps passed = std::chrono::floor<Steps>(now - start_);
    const auto due = (passed - taken_).count();
    taken_ = passed;
    return due < kMostCatchUp ? static_cast<int>(due) : kMostCatchUp;
  }

  // When that many will be due.
  Time time_of(int steps) const {
    return start_ + std::chrono::ceil<Time::duration>(taken_ + Steps(steps));
  }

 private:
  using Steps = std::chrono::duration<std::int64_t, std::ratio<1, kStepsPerSecond>>;

  Time start_;
  Steps taken_{0};
};

}  // namespace qm
