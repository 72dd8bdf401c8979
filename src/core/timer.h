#pragma once

#include <concepts>
#include <source_location>

#include "engine/base/Scheduler.h"

namespace qm {

// What a timer calls: with the seconds since its previous call, or with nothing.
struct TimerFunction : Scheduler::Function {
  TimerFunction(std::nullptr_t) {}
  TimerFunction(std::invocable<double> auto function) : Scheduler::Function(std::move(function)) {}
  TimerFunction(std::invocable auto function)
      : Scheduler::Function([function = std::move(function)](double) mutable { function(); }) {}
};

// Calls a function at an interval, whatever is on screen, until it is stopped or destroyed.
class timer {
 public:
  using Place = std::source_location;

  explicit timer(Scheduler& scheduler) : scheduler_(scheduler) {}
  timer(const timer&) = delete;

  // An interval of 0 means every frame. Starting a running timer, or without a function, is an
  // error that is logged and changes nothing.
  void start(double interval, TimerFunction function, Place place = Place::current());
  // Stops itself, then calls the function.
  void start_once(double delay, TimerFunction function, Place place = Place::current());
  void stop() { scheduler_id.reset(); }
  bool isIdle() const { return !scheduler_id; }

  // Logs every running timer with the place that started it.
  static void print_running(const Scheduler& scheduler);

 private:
  friend class callback;

  Scheduler& scheduler_;
  const char* kind_ = "timer";
  Scheduler::Ticket scheduler_id;
};

// A call after a delay, unless it is cancelled or destroyed first.
class callback {
 public:
  explicit callback(Scheduler& scheduler) : timer_(scheduler) { timer_.kind_ = "callback"; }

  void start(double delay, TimerFunction function, timer::Place place = timer::Place::current()) {
    timer_.start_once(delay, std::move(function), place);
  }
  void cancel() { timer_.stop(); }
  bool isIdle() const { return timer_.isIdle(); }

  static void print_running(const Scheduler& scheduler);

 private:
  timer timer_;
};

}  // namespace qm
