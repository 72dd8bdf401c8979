/*
 * Runs the chosen test once for each seed on the command line and prints one line of outcome for
 * each. run() checks the mode first, then hands every seed to play() or kill(), which return the
 * text of that line or throw std::runtime_error. A fault is printed in the seed's own line and
 * turns the exit status to failure, but the seeds after it still run.
 */
#include <fmt/ranges.h>

#include <span>

#include "engine/base/parse.h"
#include "monkey/Monkey.h"
#include "monkey/kill.h"

namespace qm {
namespace {

// kUsage states this number too, so change both together.
constexpr std::int64_t kFramesPerSeed = 100'000;

constexpr std::string_view kUsage =
    "usage: quillmarsh-monkey play|kill SEED...\n"
    "  play  plays 100000 frames at random with each seed\n"
    "  kill  kills a game in mid-play with each seed, and checks its save\n";

std::string play(std::uint64_t seed) {
  // Declared before the monkey, so that the folder outlives it.
  const TemporaryFolder data;
  Monkey monkey(seed, data.path());
  try {
    while (monkey.frames() < kFramesPerSeed) monkey.step();
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(fmt::format("frame {}: {}", monkey.frames(), fault.what()));
  }
  return fmt::format("{} frames in {}", monkey.frames(), fmt::join(monkey.windows_seen(), " "));
}

std::string kill(std::uint64_t seed) {
  kill_in_mid_play(seed);
  return "the save is whole";
}

int run(const std::vector<std::string_view>& arguments) {
  if (arguments.size() < 2 || (arguments[0] != "play" && arguments[0] != "kill")) {
    fmt::print(stderr, "{}", kUsage);
    return EXIT_FAILURE;
  }
  int status = EXIT_SUCCESS;
  for (const std::string_view word : std::span(arguments).subspan(1)) {
    try {
      const auto seed = parse_number<std::uint64_t>(word);
      if (!seed) throw std::runtime_error("it is not a number");
      fmt::print("seed {}: {}\n", word, arguments[0] == "play" ? play(*seed) : kill(*seed));
    } catch (const std::runtime_error& fault) {
      fmt::print("seed {}: FAULT: {}\n", word, fault.what());
      status = EXIT_FAILURE;
    }
  }
  return status;
}

}  // namespace
}  // namespace qm

int main(int count, char** arguments) { return qm::run({arguments + 1, arguments + count}); }
