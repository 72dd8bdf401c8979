/*
 * Tests repeating timers and one-shot callbacks on the engine's scheduler, which advances in steps
 * of a sixtieth of a second. The cases cover when a function is called, what it may do to timers
 * while it runs, which starts are refused and what the dumps list.
 */
#include "core/timer.h"

#include "support/fixtures.h"

namespace qm {
namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, CallsAfterWholeStepsWithTheTimeThatPassed) {
  // In floating point 0.05 * 3 is slightly more than 0.15, so plain rounding up would give 10
  // steps where 9 are wanted.
  for (const auto& [interval, steps] : {std::pair{0.0, 1}, {0.1, 6}, {0.05 * 3, 9}, {1.0, 60}}) {
    std::vector<double> calls;
    timer clock(engine.scheduler);
    clock.start(interval, [&](double elapsed) { calls.push_back(elapsed); });
    // One step short of the third call, so exactly two are due. For 0.1 that is 17 steps, with
    // calls at 6 and 12.
    device.frames(3 * steps - 1);
    EXPECT_EQ(calls, std::vector(2, steps * kStepSeconds)) << interval;
  }
}

TEST_F(TimerTest, AFunctionMayRestartItsOwnTimerOrDestroyAnother) {
  Strings calls;
  timer first(engine.scheduler);
  std::optional<timer> second(engine.scheduler);
  first.start_once(0, [&] {
    // The second timer is due in this same step, and destroying it here must keep its function
    // from running. The restart below waits for a later step, so the first step adds no text at
    // all.
    second.reset();
    first.start_once(0, [&] { calls.push_back("again"); });
  });
  second->start(0, [&] { calls.push_back("destroyed"); });
  device.frames(1);
  EXPECT_EQ(calls, Strings{});
  device.frames(5);
  EXPECT_EQ(calls, Strings{"again"});
  EXPECT_TRUE(first.isIdle());
}

TEST_F(TimerTest, StartingARunningOneOrWithoutAFunctionIsRefused) {
  int calls = 0;
  timer clock(engine.scheduler);
  clock.start(1, nullptr);
  EXPECT_TRUE(take_error("without a function"));
  clock.start(1, [&] { ++calls; });
  // Refused, and the first start stays in force. Had this one won, calls would grow by 100 at
  // every step.
  clock.start(0, [&] { calls += 100; });
  EXPECT_TRUE(take_error("while running"));
  device.seconds(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, TheDumpsListWhatIsPendingWithItsPlace) {
  int calls = 0;
  timer running(engine.scheduler);
  callback fired(engine.scheduler);
  callback cancelled(engine.scheduler);
  callback pending(engine.scheduler);
  running.start(1, [] {});
  fired.start(0.1, [&] { ++calls; });
  cancelled.start(0.1, [&] { ++calls; });
  pending.start(9, [&] { ++calls; });
  cancelled.cancel();
  device.seconds(1);
  EXPECT_EQ(calls, 1);

  timer::print_running(engine.scheduler);
  EXPECT_EQ(logged("timer_test.cpp:"), 1);
  callback::print_running(engine.scheduler);
  // The count covers the whole log, so the second dump added one line: the fired and the cancelled
  // callback are no longer listed. The text is this file's name, and renaming the file means
  // changing it here.
  EXPECT_EQ(logged("timer_test.cpp:"), 2);
}

}  // namespace
}  // namespace qm
