#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace qm {

// The calendar clock, which runs on while the game is closed.
class Clock {
 public:
  virtual ~Clock() = default;

  // Whole seconds since the epoch.
  virtual std::int64_t now() const { return std::time(nullptr); }

  // The local date as YYYYMMDD.
  int today() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return (std::clamp(local.tm_year, -1900, 8099) + 1900) * 10000 + (local.tm_mon + 1) * 100 +
           local.tm_mday;
  }
};

}  // namespace qm
