/*
 * Loads the level table once per test and pins down its contents: goals, palettes, score
 * thresholds, grid sizes and special bubbles. The fixture's helpers select, count or measure
 * levels by a function passed in, so that a changed record shows up as a changed figure. A second
 * test rebuilds each grid as a players' Board and checks that nothing floats and that the goal can
 * be reached with plain balls.
 */
#include <algorithm>
#include <set>

#include "players/Board.h"
#include "progress/battleConfig.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using players::Board;
using players::Cell;
using players::Cells;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

using Faces = std::vector<BallFace>;
using Ids = std::vector<int>;

// Joins the rows in order, so that an index into the result is the board's cell number. board_of()
// relies on this.
Faces cells_of(const battleConfig& level) {
  Faces cells;
  for (const auto& row : level.ballControl) cells.insert(cells.end(), row.begin(), row.end());
  return cells;
}

// Only colours can be off the palette; stones, goals, tools and the like give false.
bool is_off_palette(const battleConfig& level, BallFace face) {
  return is_colour(face) && std::ranges::count(level.ballNum, face) == 0;
}

bool leaves_palette(const battleConfig& level, const Faces& faces) {
  return std::ranges::any_of(faces, [&](BallFace face) { return is_off_palette(level, face); });
}

// Counts from 1, so a goal in the fifth cell gives 5. With no goal in the top row the result is
// one more than the row's length.
int goal_column(const battleConfig& level) {
  const auto& row = level.ballControl.front();
  return static_cast<int>(std::ranges::find_if(row, is_goal) - row.begin()) + 1;
}

Board board_of(const battleConfig& level) {
  Board board(0);
  const Faces cells = cells_of(level);
  for (Cell cell = 0; cell < std::ssize(cells); ++cell) {
    // Empty cells are skipped, since adding one would mark it as filled.
    if (cells[cell] != BallFace::empty) board.add(cell, cells[cell]);
  }
  return board;
}

// Whether a way leads from the goal to the open once all that plain balls can remove is gone.
bool can_reach_goal(const battleConfig& level) {
  // Optimistic on purpose: it asks whether any order of shots could open a way, not how many shots
  // that takes.
  Board board = board_of(level);
  Cells removable;
  players::for_each(board.filled(), [&](Cell cell) {
    const BallFace face = board.at(cell);
    // Stones and the goal stay. So do colours missing from the level's palette, because the gun's
    // own colours could not match them.
    removable[cell] = face != BallFace::stone && !is_goal(face) && !is_off_palette(level, face);
  });
  board.remove(removable);
  // With the removable bubbles gone, whatever no longer hangs from the top falls as well and may
  // open the way.
  board.remove(board.loose());
  // Starts at the goal's own cell, with the column turned back to count from 0, and spreads
  // through unfilled cells only.
  const Cells way = Board::flood(Cells().set(goal_column(level) - 1),
                                 [&](Cell, Cell to) { return !board.filled()[to]; });
  // The very last cell of the board stands for the open space below the grid.
  return way[players::kCells - 1];
}

std::array<int, 3> thresholds_of(int id) {
  static const std::vector<std::pair<Ids, std::array<int, 3>>> kEarlyLevels{
      {{1}, {10000, 15000, 20000}},
      {{2}, {10000, 25000, 30000}},
      {{3}, {10000, 30000, 35000}},
      {{4, 5, 6, 10, 12}, {10000, 20000, 30000}},
      {{7, 8, 9, 11, 13, 14, 16, 17, 18, 19, 20}, {10000, 30000, 40000}},
      {{15}, {10000, 50000, 80000}},
      {{21}, {10000, 60000, 80000}}};
  // A level not named in the table gets the common thresholds at the end. Level 22, for example,
  // is in none of the groups and needs 40000 for its second star.
  for (const auto& [ids, scores] : kEarlyLevels) {
    if (std::ranges::count(ids, id) > 0) return scores;
  }
  return {10000, 40000, 50000};
}

// Index and life.
const std::map<int, std::pair<int, int>> kBosses{
    {2, {1, 1}},  {3, {1, 2}},  {9, {2, 2}},  {15, {1, 3}}, {21, {2, 3}},
    {27, {1, 3}}, {33, {2, 3}}, {39, {1, 4}}, {45, {2, 4}}, {51, {1, 5}},
    {57, {2, 5}}, {63, {1, 5}}, {66, {2, 5}}};

void expect_goal(const battleConfig& level) {
  const bool has_boss = kBosses.contains(level.id);
  // Levels without a boss still carry boss fields. They hold index 1 and life 2 except in level
  // 10025, and a changed value is reported even though the goal there is a key.
  const auto unread = level.id == 10025 ? std::pair(3, 10) : std::pair(1, 2);
  EXPECT_EQ(level.winType, has_boss ? WinType::boss : WinType::key);
  EXPECT_EQ(std::pair(level.boss.index, level.boss.life), has_boss ? kBosses.at(level.id) : unread);
  // One goal in the whole grid, together with the next check, means that it stands in the top row
  // and nowhere else.
  EXPECT_EQ(std::ranges::count_if(cells_of(level), is_goal), 1);
  EXPECT_THAT(level.ballControl.front(), Contains(has_boss ? BallFace::boss : BallFace::key));
  if (has_boss) {
    EXPECT_EQ(goal_column(level), level.id <= 9 ? 5 : 7);
  }
}

void expect_colours(const battleConfig& level) {
  EXPECT_TRUE(std::ranges::all_of(level.ballNum, is_colour));
  // A set drops repeats, so equal sizes mean that no colour is listed twice.
  EXPECT_EQ(std::set(level.ballNum.begin(), level.ballNum.end()).size(), level.ballNum.size());
  // An implication: only reward levels must have the full set of colours, and other levels pass
  // whatever their number.
  EXPECT_TRUE(!is_reward_level(level.id) || level.ballNum.size() == kColourCount);
  for (const BallFace face : level.shootlist) {
    EXPECT_TRUE(is_colour(face) || face == BallFace::random);
  }
}

class LevelsTest : public EngineTest {
 protected:
  // Gives the ids of the levels for which `holds` is true. Most of the checks below build on it,
  // and a failure prints the ids concerned.
  Ids where(auto holds) const {
    Ids ids;
    for (const auto& [id, level] : levels) {
      if (holds(level)) ids.push_back(id);
    }
    return ids;
  }

  // How many levels have each value of `measure`.
  auto tally(auto measure) const {
    // Keyed by double because the number of screens can be a half, such as 2.5; whole measures
    // convert without loss.
    std::map<double, int> counts;
    for (const auto& [id, level] : levels) ++counts[measure(level)];
    return counts;
  }

  // The least and the most of `measure` among these levels.
  std::pair<int, int> range(const Ids& ids, auto measure) const {
    std::set<int> values;
    for (const int id : ids) values.insert(static_cast<int>(measure(levels.at(id))));
    // No ids give (0, 0), so an empty selection fails against the expected figures instead of
    // reading past the end of the set.
    return values.empty() ? std::pair(0, 0) : std::pair(*values.begin(), *values.rbegin());
  }

  // How many grids hold such a bubble, and the first level that does.
  std::pair<int, int> grids_with(auto is_kind) const {
    const Ids ids =
        where([&](auto& level) { return std::ranges::any_of(cells_of(level), is_kind); });
    return {std::ssize(ids), ids.empty() ? 0 : ids.front()};
  }

  // Looks only at earlier main levels. Of several levels with one grid the first is no repeat: 51,
  // 63 and 66 share theirs, so 63 and 66 count and 51 does not on their account.
  bool repeats_main_level(const battleConfig& level) const {
    return !where([&](auto& other) {
              return other.id < level.id && !is_reward_level(other.id) &&
                     other.ballControl == level.ballControl;
            }).empty();
  }

  const LevelTable levels = load_levels(engine.files);
};

TEST_F(LevelsTest, RecordsHoldTheirValuesAndStatistics) {
  const Ids all = where([](auto& level) { return is_level(level.id); });
  // Fatal, because the figures below mean little for a table of another size. Both sizes being 99
  // also shows that the table has no id which is_level() rejects.
  ASSERT_EQ(all.size(), 99u);
  ASSERT_EQ(levels.size(), 99u);
  // Collects the cell codes over all grids, so the list below is exact: a new code fails it, and
  // so does one that no longer occurs.
  std::set<int> codes;
  for (const auto& [id, level] : levels) {
    SCOPED_TRACE(id);
    expect_goal(level);
    expect_colours(level);
    EXPECT_EQ(level.scoreLevel, thresholds_of(id));
    for (const BallFace face : cells_of(level)) codes.insert(number_of(face));
  }
  EXPECT_THAT(codes,
              ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27));

  // Sizes.
  EXPECT_THAT(tally([](auto& level) { return level.screenNum; }),
              ElementsAre(Pair(1.5, 1), Pair(2, 11), Pair(2.5, 13), Pair(3, 56), Pair(3.5, 10),
                          Pair(4, 8)));
  EXPECT_EQ(levels.at(1).screenNum, 1.5);
  // For each number of screens, the fewest and the most rows. Levels of 2 screens, for example,
  // have 17 to 21.
  const std::map<double, std::pair<int, int>> rows_by_screens{{1.5, {13, 13}}, {2, {17, 21}},
                                                              {2.5, {20, 30}}, {3, {26, 35}},
                                                              {3.5, {32, 37}}, {4, {37, 40}}};
  for (const auto& entry : rows_by_screens) {
    const Ids ids = where([&](auto& level) { return level.screenNum == entry.first; });
    EXPECT_EQ(range(ids, [](auto& level) { return level.ballControl.size(); }), entry.second);
  }
  EXPECT_THAT(range(all, [](auto& level) { return board_of(level).filled().count(); }),
              Pair(81, 266));

  // Keys.
  const Ids keyed = where([](auto& level) { return level.winType == WinType::key; });
  EXPECT_THAT(range(keyed, goal_column), Pair(3, 8));
  EXPECT_EQ(std::ranges::count(keyed, 5, [&](int id) { return goal_column(levels.at(id)); }), 47);

  // Palettes and queues.
  EXPECT_THAT(tally([](auto& level) { return level.ballNum.size(); }),
              ElementsAre(Pair(4, 5), Pair(5, 31), Pair(6, 18), Pair(7, 45)));
  // Such bubbles are legal in the data. They are the ones that can_reach_goal() treats as
  // immovable.
  EXPECT_EQ(where([](auto& level) { return leaves_palette(level, cells_of(level)); }).size(), 8u);
  EXPECT_EQ(where([](auto& level) { return leaves_palette(level, level.shootlist); }).size(), 16u);
  // A queue that holds just the random entry prescribes nothing, so those 24 levels are left out
  // of the lengths below.
  const Ids queued = where([](auto& level) { return level.shootlist != Faces{BallFace::random}; });
  EXPECT_EQ(all.size() - queued.size(), 24u);
  EXPECT_THAT(range(queued, [](auto& level) { return level.shootlist.size(); }), Pair(4, 10));

  // Special bubbles.
  EXPECT_THAT(grids_with([](BallFace face) { return face == BallFace::tool; }), Pair(74, 2));
  EXPECT_THAT(grids_with([](BallFace face) { return face == BallFace::gold; }), Pair(94, 6));
  EXPECT_THAT(grids_with([](BallFace face) { return face == BallFace::stone; }), Pair(77, 8));
  EXPECT_THAT(grids_with(is_dye), Pair(79, 8));

  // Shared grids.
  const Ids repeats = where([&](auto& level) { return repeats_main_level(level); });
  EXPECT_EQ(std::ranges::count_if(repeats, is_reward_level), 14);
  EXPECT_THAT(where([&](auto& level) { return level.ballControl == levels.at(51).ballControl; }),
              ElementsAre(51, 63, 66));
}

TEST_F(LevelsTest, EveryBubbleHangsFromTheTopAndTheGoalNeedsNoTool) {
  // Comparing with an empty list, not with a count, makes a failure name the levels at fault.
  EXPECT_EQ(where([](auto& level) { return board_of(level).loose().any(); }), Ids{});
  EXPECT_EQ(where([](auto& level) { return !can_reach_goal(level); }), Ids{});
}

}  // namespace
}  // namespace qm
