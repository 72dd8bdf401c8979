#pragma once

#include "engine/base/Scheduler.h"

namespace qm {

// The game clock. It ticks, but nothing moves its times on.
class States {
 public:
  explicit States(Scheduler& scheduler)
      : ticking_(scheduler.every(0.01, [this](double elapsed) { tick(elapsed); })) {}
  States(const States&) = delete;

  void tick(double /*elapsed*/) {}

  double game_time = 0;
  double game_addlife_time = 0;

 private:
  Scheduler::Ticket ticking_;
};

}  // namespace qm
