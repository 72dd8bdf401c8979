/*
 * Checks the geometry helpers at their edges and the path search against a slow but simple
 * reference. The reference relaxes every step until nothing changes, and step_cost both feeds it
 * and prices the paths that Astar returns. A path must therefore be legal and as cheap as
 * possible, but it need not be one particular path. The last test covers empty and ragged grids,
 * cells off the map and the mark that counts as a wall.
 */
#include "ActorsTest.h"

namespace qm {
namespace {

using namespace gameutils;
using std::numbers::pi;

// Tiles round down, so -1 lies in tile -1 and not in 0. A turn of 90 is clockwise with y upwards.
// The 10 are measured along the 3-4-5 line from (1, 1), giving (7, 9) beyond the second point. A
// point exactly on the circle is outside.
TEST(GeometryTest, TilesTurnsAndCircles) {
  EXPECT_EQ(x_pos_2_tile(-1), -1);
  EXPECT_EQ(y_pos_2_tile(59), 1);
  EXPECT_THAT(get_angle_pos({10, 10}, {40, 10}, 90), IsAt(Vec2{10, -20}));
  EXPECT_THAT(get_point_by_dist({1, 1}, {4, 5}, 10), IsAt(Vec2{7, 9}));
  EXPECT_FALSE(is_point_in_circle({3, 4}, {0, 0}, 5));
  EXPECT_TRUE(is_point_in_circle({3, 3.9}, {0, 0}, 5));
}

// The fan points straight down and opens 45 degrees to either side. (40, -50) is about 39 degrees
// off and inside, (50, -40) about 51 and outside. A distance equal to the radius is outside, while
// (0, 4) counts although it lies behind.
TEST(GeometryTest, AFanFacesClockwiseAndAlwaysHoldsItsCentre) {
  const std::pair<Vec2, bool> kCases[]{{{0, -50}, true},   {{40, -50}, true}, {{50, -40}, false},
                                       {{0, -100}, false}, {{0, 50}, false},  {{0, 4}, true}};
  for (const auto& [point, is_inside] : kCases) {
    EXPECT_EQ(is_point_infan(point, {0, 0}, 100, pi / 2, pi / 2), is_inside) << point.y;
  }
}

TEST(GeometryTest, AnArcPassesThroughItsThreePointsOrDoesNotExist) {
  const Parabola arc = calc_hit_fly_abc({130, 40}, {-70, 10}, 50).value();
  EXPECT_NEAR(get_hit_flyY(arc, 130), 40, 1e-9);
  EXPECT_NEAR(get_hit_flyY(arc, -70), 10, 1e-9);
  // x 30 is midway between the two ends, and 60 is 50 above the second point's 10.
  EXPECT_NEAR(get_hit_flyY(arc, 30), 60, 1e-9);
  EXPECT_FALSE(calc_hit_fly_abc({5, 0}, {5, 9}, 50));
}

// Far above any real cost, since 400 cells at 14 make 5600, yet small enough that two of them add
// up within an int.
constexpr int kNoWay = 1'000'000;

// The cost of a step, or kNoWay for one that is not allowed.
int step_cost(const Astar::Grid& grid, MapCell from, MapCell to) {
  if (from == to || std::abs(from.x - to.x) > 1 || std::abs(from.y - to.y) > 1) return kNoWay;
  // On a diagonal the last two cells are the corners beside the step, and both must be free. On a
  // straight step they are from and to themselves.
  if (grid.at(to.x).at(to.y) || grid[from.x][to.y] || grid[to.x][from.y]) return kNoWay;
  return from.x != to.x && from.y != to.y ? 14 : 10;
}

// Tries every step again and again until no cell gets cheaper.
Astar::Grid costs_from(const Astar::Grid& grid, MapCell start) {
  const int width = std::ssize(grid);
  const int height = std::ssize(grid[0]);
  Astar::Grid costs(width, std::vector(height, kNoWay));
  costs[start.x][start.y] = 0;
  for (Astar::Grid before; before != costs;) {
    before = costs;
    // One index covers cell and neighbour: i / 9 is the cell and i % 9 the direction. With height
    // 5, i = 100 means cell 11, which is (2, 1), and direction 1, which leads to (2, 0).
    for (int i = 0; i < width * height * 9; ++i) {
      const MapCell from{i / 9 / height, i / 9 % height};
      const MapCell to{from.x + i % 3 - 1, from.y + i % 9 / 3 - 1};
      if (to.x < 0 || to.x >= width || to.y < 0 || to.y >= height) continue;
      int& cost = costs[to.x][to.y];
      // An unreached cell stays at exactly kNoWay, because the sum for a forbidden step is never
      // smaller. The test relies on this when it compares with a missing path.
      cost = std::min(cost, costs[from.x][from.y] + step_cost(grid, from, to));
    }
  }
  return costs;
}

TEST(AstarTest, PathsAreAsCheapAsAPlainSearchFindsOnRandomGrids) {
  Random random(7);
  Astar astar;
  int found = 0;
  int walled_off = 0;
  for (int round = 0; round < 100; ++round) {
    const int width = random.between(1, 20);
    const int height = random.between(1, 20);
    Astar::Grid grid(width, std::vector(height, 0));
    for (auto& column : grid) {
      // The share of walls rises from 0 to 39 percent and then starts over, so open and walled-off
      // grids both occur.
      for (int& cell : column) cell = random.between(1, 100) <= round % 40;
    }
    const auto any_cell = [&] {
      return MapCell{random.between(0, width - 1), random.between(0, height - 1)};
    };
    const MapCell start = any_cell();
    grid[start.x][start.y] = 0;
    astar.set_map(grid);
    const auto costs = costs_from(grid, start);

    for (int search = 0; search < 10; ++search) {
      const MapCell goal = any_cell();
      const auto path = astar.findWay(start, goal);
      ++(path ? found : walled_off);
      int cost = path ? 0 : kNoWay;
      for (std::size_t i = 1; path && i < path->size(); ++i) {
        // A forbidden step adds a million, so an illegal path cannot match the reference.
        cost += step_cost(grid, (*path)[i - 1], (*path)[i]);
      }
      ASSERT_EQ(cost, costs[goal.x][goal.y]) << "round " << round;
      ASSERT_TRUE(!path || (path->front() == start && path->back() == goal));
    }
  }
  EXPECT_GT(found, 500);
  EXPECT_GT(walled_off, 100);
}

TEST(AstarTest, NeedsAGridAndCellsOnItAndHeedsTheBlockMark) {
  Astar astar;
  EXPECT_FALSE(astar.findWay({0, 0}, {0, 0}));
  astar.set_map({{0, 0}, {7, 0}, {0}});
  // An empty map leaves the former one in place, as the searches that follow show.
  astar.set_map({});
  EXPECT_EQ(astar.findWay({0, 0}, {1, 1}), (Astar::Path{{0, 0}, {1, 1}}));
  EXPECT_FALSE(astar.findWay({-1, 0}, {1, 1}));
  // The third column has a single cell, so (2, 1) is off the map although other columns are
  // longer.
  EXPECT_FALSE(astar.findWay({0, 0}, {2, 1}));
  // Until now the 7 was no wall and the diagonal was open. Once it is one, (1, 0) blocks the
  // corner and the path goes round by (0, 1).
  astar.setBlockMar(7);
  EXPECT_EQ(astar.findWay({0, 0}, {1, 1}), (Astar::Path{{0, 0}, {0, 1}, {1, 1}}));
}

}  // namespace
}  // namespace qm
