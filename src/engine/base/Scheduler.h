#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {

constexpr int kStepsPerSecond = 60;
constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

// The first step at which that much time has passed. The allowance keeps 0.1 s at 6 steps although
// 0.1 is not exact in binary.
inline int steps_in(double seconds) {
  return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds * kStepsPerSecond - 1e-6));
}

// Calls functions at intervals, counted in whole steps.
class Scheduler {
 public:
  // Given the seconds since its previous call.
  using Function = std::function<void(double)>;

  // Who asked for an entry and where, for diagnostics.
  struct Origin {
    const char* kind = "";
    const char* file = "";
    unsigned line = 0;
  };

  struct Entry {
    Function function;
    int interval;
    int waited;
    Origin origin;
  };

  // The calls go on for as long as the ticket is kept; a function may drop its own.
  using Ticket = std::shared_ptr<Entry>;

  // An interval of 0 means every step. Counting starts with the next step.
  [[nodiscard]] Ticket every(double seconds, Function function, Origin origin);
  [[nodiscard]] Ticket every(double seconds, Function function) {
    return every(seconds, std::move(function), Origin{});
  }

  void step();

  std::vector<std::shared_ptr<const Entry>> entries() const;

 private:
  std::vector<std::weak_ptr<Entry>> entries_;
};

}  // namespace qm
