/*
 * Runs functions through a scheduler, where the ticket a timer holds is also its sign of running.
 * start takes a ticket only when none is held, and start_once goes through start with a wrapper
 * that gives the ticket back. The printing functions pick their entries by kind.
 */
#include "core/timer.h"

#include "engine/base/log.h"

namespace qm {
namespace {

void print_entries(const Scheduler& scheduler, std::string_view kind, int rule_length) {
  for (const auto& running : scheduler.entries()) {
    if (running->origin.kind != kind) continue;
    cclog("{} {} {}:{}", kind, static_cast<const void*>(running.get()), running->origin.file,
          running->origin.line);
    cclog("{:-<{}}", "", rule_length);
  }
}

}  // namespace

void timer::start(double interval, TimerFunction function, Place place) {
  if (!isIdle() || !function) {
    return log_error("{}:{}: a {} was started {}", place.file_name(), place.line(), kind_,
                     function ? "while running" : "without a function");
  }
  scheduler_id =
      scheduler_.every(interval, std::move(function), {kind_, place.file_name(), place.line()});
}

void timer::start_once(double delay, TimerFunction function, Place place) {
  // Passes the missing function on so that start logs it. Once wrapped in fire, it would look like
  // a valid one.
  if (!function) return start(delay, nullptr, place);
  const auto fire = [this, function = std::move(function)](double elapsed) {
    // Stopping first leaves the timer idle, so the function may start it again; start refuses a
    // running timer.
    stop();
    function(elapsed);
  };
  start(delay, fire, place);
}

void timer::print_running(const Scheduler& scheduler) {
  cclog("running timers:");
  print_entries(scheduler, "timer", 22);
}

void callback::print_running(const Scheduler& scheduler) {
  cclog("running callbacks:");
  print_entries(scheduler, "callback", 25);
}

}  // namespace qm
