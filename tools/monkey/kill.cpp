/*
 * Kills a playing process and checks that its save holds only what the game could have left there.
 * A child plays by a seed and counts its finished steps in shared memory until the parent kills
 * it. The seed is then replayed here, to learn what the store held before the interrupted step and
 * what that step wrote.
 */
#include "monkey/kill.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "monkey/Monkey.h"

namespace qm {
namespace {

using Counter = std::atomic<std::int64_t>;

// Parent and child both see it.
std::shared_ptr<Counter> shared_counter() {
  void* memory =
      mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no shared memory");
  return {std::construct_at(static_cast<Counter*>(memory), 0),
          [](Counter* counter) { munmap(counter, sizeof(Counter)); }};
}

[[noreturn]] void play_for_ever(std::uint64_t seed, const std::filesystem::path& data,
                                Counter& steps) {
  try {
    // Counted only after step() returns, so a count of N means that steps 0 to N - 1 are done and
    // step N is the one cut short.
    for (Monkey monkey(seed, data);; ++steps) monkey.step();
  } catch (const std::exception&) {
    // Leaves without running the exit handlers or flushing the buffers that fork() copied from the
    // parent.
    _exit(EXIT_FAILURE);
  }
}

// Gives the number of steps that the child finished.
std::int64_t play_until_killed(std::uint64_t seed, const std::filesystem::path& data) {
  const auto steps = shared_counter();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) play_for_ever(seed, data, *steps);

  // One kill in five falls into the first start, which writes the most.
  Random random(seed);
  const int least_steps = seed % 5 == 0 ? 0 : random.between(200, 5000);
  int status = 0;
  while (*steps < least_steps) {
    // The child ends by itself only at a fault; while it runs, the result is 0.
    if (waitpid(child, &status, WNOHANG) != 0) throw std::runtime_error("the monkey met a fault");
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 20'000)));
  kill(child, SIGKILL);
  // Once this returns, the child is gone and the count is final.
  waitpid(child, &status, 0);
  return *steps;
}

}  // namespace

StepWrites replay_step(std::uint64_t seed, std::int64_t step) {
  StepWrites writes;
  std::int64_t current = 0;
  const TemporaryFolder undisturbed;
  Monkey monkey(seed, undisturbed.path(),
                [&](const std::string& key, const LocalStore::Value& value) {
                  if (current == step) writes.during[key].push_back(value);
                });
  // For step 3 this plays steps 0, 1 and 2 unrecorded, and the call below is the recorded one.
  // Step 0 is the first start of the game.
  for (; current < step; ++current) monkey.step();
  // The store stands from the first step on.
  if (step > 0) writes.before = monkey.store().values();
  monkey.step();
  return writes;
}

void check_killed_save(std::uint64_t seed, std::int64_t steps, const LocalStore::Values& saved) {
  const StepWrites writes = replay_step(seed, steps);
  // If a key held 500 before the step, which then wrote 450 and 400, the save may hold any of the
  // three, but not 300.
  const auto was_held = [&](const std::string& key, const LocalStore::Value& value) {
    const auto before = writes.before.find(key);
    const auto during = writes.during.find(key);
    return (before != writes.before.end() && before->second == value) ||
           (during != writes.during.end() && std::ranges::count(during->second, value) > 0);
  };
  for (const auto& [key, value] : writes.before) {
    if (!saved.contains(key)) {
      throw std::runtime_error(fmt::format("\"{}\" was lost at step {}", key, steps));
    }
  }
  for (const auto& [key, value] : saved) {
    if (was_held(key, value)) continue;
    throw std::runtime_error(fmt::format(
        "\"{}\" holds {}, which it never held at step {}", key,
        std::visit([](const auto& held) { return fmt::format("{}", held); }, value), steps));
  }
}

void kill_in_mid_play(std::uint64_t seed) {
  const TemporaryFolder killed;
  kill_in_mid_play(seed, killed.path());
}

// The replay begins in an empty folder, so this one has to start empty too, or the runs would
// differ.
void kill_in_mid_play(std::uint64_t seed, const std::filesystem::path& data) {
  const std::int64_t steps = play_until_killed(seed, data);
  // Listens before the store opens the save, to catch what is logged meanwhile.
  const LogCapture log;
  const LocalStore saved(data);
  if (!log.errors.empty()) throw std::runtime_error(log.errors.front());
  check_killed_save(seed, steps, saved.values());
}

}  // namespace qm
