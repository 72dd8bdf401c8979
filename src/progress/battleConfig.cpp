/*
 * Turns the JSON level files into the table of levels and refuses to return one that is incomplete
 * or breaks a rule. load_levels takes the files in order and hands each to read_level, which tests
 * the raw numbers, converts them and passes the result to check. A broken rule or a failed
 * conversion throws, and load_levels adds the file's name to the message. The table built so far
 * goes along as input, because a level may borrow the grid of an earlier one.
 */
#include "progress/battleConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/base/Files.h"

namespace qm {
namespace {

using Json = nlohmann::json;
using Grid = std::vector<battleConfig::Row>;

// More would hang near the deadline from the start.
constexpr int kMostRowsPerScreen = 16;

void require(bool holds, const char* complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

bool is_within(std::size_t count, std::size_t least, std::size_t most) {
  return count >= least && count <= most;
}

// Read into an int, it would wrap around.
bool is_too_large(const Json& value) {
  // Must come first, as is_number_integer is true for unsigned numbers too. Read as signed, one
  // above the 64-bit signed range could turn into a small negative number and pass.
  if (value.is_number_unsigned()) return !std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && !std::in_range<int>(value.get<std::int64_t>());
}

// A mark's position in the string is its BallFace number: '.' is 0, '8' the key, '$' 10 and '?'
// 13. The letters a to g give the dyes 21 to 27. BallFace::spare has no mark, so a grid cannot
// hold it.
BallFace read_cell(char mark) {
  constexpr std::string_view kMarksByCode = ".123456789$#B?";
  if (mark >= 'a' && mark < 'a' + kColourCount) return BallFace{kDyeOffset + 1 + mark - 'a'};
  const auto code = kMarksByCode.find(mark);
  require(code != kMarksByCode.npos, "ballControl holds an unknown mark");
  return static_cast<BallFace>(code);
}

Grid read_grid(const Json& written, const LevelTable& earlier) {
  if (written.is_object()) {
    // Only levels already in the table can be found, so a reference to a later level or to itself
    // is refused. The grid is copied.
    const auto source = earlier.find(written.at("sameAs"));
    require(source != earlier.end(), "sameAs names no earlier level");
    return source->second.ballControl;
  }
  Grid grid;
  for (std::string marks : written) {
    std::erase(marks, ' ');
    // Has to precede the transform, which writes into an array of exactly kColumns cells and would
    // run past its end on a longer row. Spaces are only for layout and are gone by now.
    require(marks.size() == kColumns, "a row of ballControl does not have 9 cells");
    std::ranges::transform(marks, grid.emplace_back().begin(), read_cell);
  }
  return grid;
}

// Counts keys and bosses together over the whole grid, so a key level that also holds a boss
// fails, wherever the boss hangs. Needs at least one row; check makes sure of that before it calls
// this.
void check_goal(const battleConfig& level) {
  const BallFace goal = level.winType == WinType::key ? BallFace::key : BallFace::boss;
  std::ptrdiff_t goals = 0;
  for (const auto& row : level.ballControl) goals += std::ranges::count_if(row, is_goal);
  require(goals == 1 && std::ranges::count(level.ballControl.front(), goal) == 1,
          "the grid needs exactly one key or boss, as winType says, in its top row");
  require(level.winType == WinType::key || level.boss.life > 0, "the boss has no life");
}

void check(const battleConfig& level) {
  const auto& palette = level.ballNum;
  const auto can_be_shot = [](BallFace face) {
    return is_colour(face) || face == BallFace::random;
  };
  require(is_level(level.id), "id is no level's");
  // Comparing doubles for equality works here because halves are exact in binary.
  require(std::set{1.5, 2.0, 2.5, 3.0, 3.5, 4.0}.contains(level.screenNum),
          "screenNum is not a whole or half number from 1.5 to 4");
  // The conversion from JSON accepts any integer for the enum, so other values have to be stopped
  // here.
  require(level.winType == WinType::key || level.winType == WinType::boss, "winType is not 1 or 2");
  // The set drops duplicates, so a smaller set than list means a repeated colour.
  require(is_within(palette.size(), 4, kColourCount) && std::ranges::all_of(palette, is_colour) &&
              std::set(palette.begin(), palette.end()).size() == palette.size(),
          "ballNum is not 4 to 7 different colours");
  require(is_within(level.ballControl.size(), 13, 40), "ballControl does not have 13 to 40 rows");
  // At 1.5 screens this allows 24 rows. From 2.5 screens on, the limit of 40 above is the one that
  // counts.
  require(std::ssize(level.ballControl) <= level.screenNum * kMostRowsPerScreen,
          "ballControl has too many rows for its screenNum");
  require(
      is_within(level.shootlist.size(), 1, 10) && std::ranges::all_of(level.shootlist, can_be_shot),
      "shootlist is not 1 to 10 entries, each a colour or 13");
  // stars_for searches these three by bisection and needs them in order.
  require(level.scoreLevel[0] < level.scoreLevel[1] && level.scoreLevel[1] < level.scoreLevel[2],
          "scoreLevel does not ascend");
  check_goal(level);
}

battleConfig read_level(const Json& record, const LevelTable& earlier) {
  // Runs before any conversion, since reading into an int would silently cut 2.5 to 2. Looping
  // over a value visits the elements of a list, the members of boss, or a lone number itself.
  for (const auto& [key, value] : record.items()) {
    require(key == "screenNum" || std::ranges::none_of(value, &Json::is_number_float),
            "only screenNum may have a fraction");
    require(std::ranges::none_of(value, is_too_large), "a number is too large");
  }
  battleConfig level{.id = record.at("id"),
                     .screenNum = record.at("screenNum"),
                     .winType = record.at("winType"),
                     .ballNum = record.at("ballNum"),
                     .ballControl = read_grid(record.at("ballControl"), earlier),
                     .shootlist = record.at("shootlist"),
                     .boss = {record.at("boss").at("index"), record.at("boss").at("life")},
                     .scoreLevel = record.at("scoreLevel")};
  // The conversion to an array of three throws for a shorter list but ignores extra entries, so a
  // fourth is caught only here.
  require(record.at("scoreLevel").size() == 3, "scoreLevel is not three numbers");
  check(level);
  return level;
}

}  // namespace

// Counts the thresholds that are not above the score, so reaching one exactly is enough: with
// 1000, 2000 and 3000, a score of 2000 earns two stars and 999 none.
int battleConfig::stars_for(std::int64_t score) const {
  return static_cast<int>(std::ranges::upper_bound(scoreLevel, score) - scoreLevel.begin());
}

LevelTable load_levels(const Files& files) {
  // Shorter names first: that is the order of the ids, on which "sameAs" relies.
  auto names = files.list("levels");
  // By plain text order a name with 10 would come before one with 9. Names of equal length keep
  // the order in which they were listed.
  std::ranges::stable_sort(names, {}, &std::string::size);

  LevelTable levels;
  for (const auto& name : names) {
    try {
      // A file that cannot be read becomes empty text, which fails to parse and is reported like
      // any malformed one.
      const Json record = Json::parse(files.read(name).value_or(""), nullptr,
                                      /*allow_exceptions=*/true, /*ignore_comments=*/true);
      battleConfig level = read_level(record, levels);
      require(!levels.contains(level.id), "an earlier file holds this id too");
      levels[level.id] = std::move(level);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
  }
  // is_level skips the gap from 67 to 10000. The first missing level ends the load.
  for (int id = 1; id <= kRewardLevelBase + kRewardLevelCount; ++id) {
    if (is_level(id) && !levels.contains(id)) {
      throw std::runtime_error(fmt::format("levels: no file holds level {}", id));
    }
  }
  return levels;
}

}  // namespace qm
