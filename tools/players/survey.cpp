/*
 * Plays many games and sums them up in two tables. survey() lists one attempt for each chosen
 * level, player and seed, and play_all() forks children that draw attempts from a shared counter
 * and write each result into shared memory. The parent waits for them all, copies the results back
 * into the attempts, and row() tallies them by level and by chapter. One failed game makes the
 * whole survey throw, so no table is built from partial results.
 */
#include "players/survey.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <thread>

#include "drive/LogCapture.h"
#include "engine/base/parse.h"

namespace qm::players {
namespace {

constexpr std::string_view kUsage =
    "usage: quillmarsh-players [--steady SEEDS] [--casual SEEDS] [--first SEED] [--jobs N] [ID...]";

struct Attempt {
  int level;
  // Points to kSteady or kCasual of this source file. row() tells the players apart by this
  // address, so a copy of a style would be counted as casual.
  const Style* style;
  int seed;
  Result result{};
};

// Memory that child processes write and their parent reads.
template <typename T>
std::shared_ptr<T[]> shared_between_processes(std::size_t count) {
  const std::size_t size = count * sizeof(T);
  // Children forked after this call share these pages instead of getting copies. A count of 0
  // throws as well, since mmap refuses an empty mapping.
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("cannot map shared memory");
  std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
  return {static_cast<T*>(memory), [size](T* done) { munmap(done, size); }};
}

// False if anything went wrong in the game, which is then told on standard error.
bool play_soundly(const Attempt& attempt, Result& result) {
  LogCapture log;
  try {
    result = play_level(attempt.level, *attempt.style, attempt.seed);
  } catch (const std::exception& error) {
    log.errors.emplace_back(error.what());
  }
  // An error in the log fails the attempt even when the level was played to its end.
  for (const auto& line : log.errors) {
    std::cerr << fmt::format("level {}, {}, seed {}: {}\n", attempt.level, attempt.style->name,
                             attempt.seed, line);
  }
  return log.errors.empty();
}

void play_all(std::vector<Attempt>& attempts, int jobs) {
  const auto results = shared_between_processes<Result>(attempts.size());
  const auto taken = shared_between_processes<std::atomic_size_t>(1);
  std::vector<pid_t> children;
  for (int job = 0; job < jobs; ++job) {
    children.push_back(fork());
    if (children.back() != 0) continue;
    // The atomic counter gives each index to one child. With 3 attempts and 2 jobs, the children
    // draw 0, 1 and 2 as they become free, then 3 and 4, which end their loops.
    for (std::size_t i = taken[0]++; i < attempts.size(); i = taken[0]++) {
      if (!play_soundly(attempts[i], results[i])) _exit(EXIT_FAILURE);
    }
    // Leaves at once, without running destructors or flushing buffers that were copied from the
    // parent.
    _exit(EXIT_SUCCESS);
  }
  // count_if goes through every child, so all are waited for before the throw. A failed fork left
  // -1, which is tested first because waitpid(-1) would wait for any child.
  const auto failed = std::ranges::count_if(children, [](pid_t child) {
    int status = 0;
    return child < 0 || waitpid(child, &status, 0) != child || status != 0;
  });
  if (failed > 0) throw std::runtime_error("not every game could be played");
  for (std::size_t i = 0; i < attempts.size(); ++i) attempts[i].result = results[i];
}

// One player's games in some levels.
struct Tally {
  void add(const Result& result) {
    ++games;
    if (!result.is_won) return;
    // Must read wins before it is raised: the first win has to replace the initial 0, which min()
    // would keep for good.
    fewest_shots = wins == 0 ? result.shots : std::min(fewest_shots, result.shots);
    ++wins;
    ++wins_by_stars.at(result.stars);
    seconds += result.seconds;
  }

  std::string columns() const {
    const auto [none, one, two, three] = wins_by_stars;
    // Three wins in 20 games, of 60, 90 and 120 seconds, show as 15% and a time of 90. Without a
    // win, time and shots show 0.
    return fmt::format("{:>4}/{:<4} {:>3.0f}% | {:>4}{:>4}{:>4}{:>4} | {:>4.0f} | {:>5}", wins,
                       games, 100.0 * wins / games, none, one, two, three,
                       seconds / std::max(wins, 1), fewest_shots);
  }

  int games = 0;
  int wins = 0;
  std::array<int, kMostStars + 1> wins_by_stars{};
  double seconds = 0;
  int fewest_shots = 0;
};

std::string heading_row(std::string_view subject) {
  constexpr std::string_view kColumnNames = "   0*  1*  2*  3* | time | shots";
  return fmt::format("| {:>7} |    steady wins |{} |    casual wins |{} |\n|{}\n", subject,
                     kColumnNames, kColumnNames, "--:|--:|--:|--:|--:|--:|--:|--:|--:|");
}

// Nothing if none of these levels was played.
std::string row(int name, const std::vector<int>& levels, const std::vector<Attempt>& attempts) {
  Tally steady;
  Tally casual;
  for (const Attempt& attempt : attempts) {
    if (std::ranges::count(levels, attempt.level) == 0) continue;
    (attempt.style == &kSteady ? steady : casual).add(attempt.result);
  }
  if (steady.games == 0) return {};
  return fmt::format("| {:>7} | {} | {} |\n", name, steady.columns(), casual.columns());
}

std::vector<MapChapter> chapters_of_the_map() {
  const LogCapture quiet;
  return Harness().world().map_manager->get_mapPoint();
}

}  // namespace

SurveyOptions read_survey_options(std::span<const std::string> arguments) {
  SurveyOptions options;
  // hardware_concurrency() may return 0 when it cannot tell.
  options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const std::map<std::string_view, int*> switches{{"--steady", &options.steady_seeds},
                                                  {"--casual", &options.casual_seeds},
                                                  {"--first", &options.first_seed},
                                                  {"--jobs", &options.jobs}};
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    const auto known = switches.find(*word);
    const bool is_switch = known != switches.end() && word + 1 != arguments.end();
    // A switch takes the next word as its value and steps over it, so "--jobs 4 12" sets jobs to 4
    // and leaves 12 to be read as a level. A word that does not parse becomes 0, which no switch
    // accepts.
    const int number = parse_number<std::uint16_t>(is_switch ? *++word : *word).value_or(0);
    if (is_switch ? number == 0 : !is_level(number)) throw std::runtime_error(std::string(kUsage));
    if (is_switch) {
      *known->second = number;
    } else {
      options.levels.push_back(number);
    }
  }
  return options;
}

std::string survey(const SurveyOptions& options) {
  const std::vector<MapChapter> chapters = chapters_of_the_map();
  std::vector<Attempt> attempts;
  for (const MapChapter& chapter : chapters) {
    for (const int level : chapter.point) {
      if (!options.levels.empty() && std::ranges::count(options.levels, level) == 0) continue;
      for (int i = 0; i < options.steady_seeds; ++i) {
        attempts.push_back({level, &kSteady, options.first_seed + i});
      }
      for (int i = 0; i < options.casual_seeds; ++i) {
        attempts.push_back({level, &kCasual, options.first_seed + i});
      }
    }
  }
  play_all(attempts, options.jobs);

  std::string by_level = heading_row("level");
  std::string by_chapter = heading_row("chapter");
  for (int number = 0; const MapChapter& chapter : chapters) {
    for (const int level : chapter.point) by_level += row(level, {level}, attempts);
    // The number goes up even when row() gives nothing, so the other chapters keep their numbers
    // when only some levels are played.
    by_chapter += row(++number, chapter.point, attempts);
  }
  return by_level + '\n' + by_chapter +
         "\n0* to 3*: wins with so many stars; time: seconds of a mean win; shots: fewest in a "
         "win\n";
}

}  // namespace qm::players
