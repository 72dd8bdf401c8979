#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace qm {

// A column and a row of a path-finding grid, both from 0.
struct MapCell {
  int x = 0;
  int y = 0;

  friend auto operator<=>(MapCell, MapCell) = default;
};

// A cell that a search has reached, and the cheapest way there so far.
class Mark {
 public:
  void init() { *this = {}; }
  void creat(MapCell cell, const Mark* parent, int step_cost, int estimate);
  // Takes the way through that parent if it is cheaper, and tells whether it was.
  bool takeBestPare(const Mark& parent, int step_cost, int estimate);

  MapCell get_point() const { return {_posX, _posY}; }
  int get_posX() const { return _posX; }
  int get_posY() const { return _posY; }
  const Mark* get_pMark() const { return _pare; }
  int get_f() const { return _f; }
  int get_g() const { return _g; }
  int get_h() const { return _h; }

 private:
  const Mark* _pare = nullptr;
  int _posX = 0;
  int _posY = 0;
  int _g = 0;  // the cost from the start
  int _h = 0;  // the estimate to the goal
  // The score is the cost alone: the estimate overrates diagonals and would miss cheapest paths.
  int _f = 0;
};

// Finds cheapest paths over a grid, in eight directions and never across a blocked cell's corner.
class Astar {
 public:
  using Grid = std::vector<std::vector<int>>;  // a list of columns
  using Path = std::vector<MapCell>;

  static constexpr int STRAIGHT = 10;
  static constexpr int SLANT = 14;

  Astar() = default;
  Astar(Astar&&) = default;
  Astar& operator=(Astar&&) = default;

  void init() { *this = {}; }
  // An empty grid is ignored.
  void set_map(Grid grid);
  // Every value but the block mark can be walked on.
  void setBlockMar(int value) { _blockMark = value; }
  void setWayMark(int value) { _wayMark = value; }

  // From the start to the goal, both included. None when there is no way, or no grid.
  std::optional<Path> findWay(MapCell start, MapCell goal);

  // The node for a step from the parent, alive until the next search. None for a step that is not
  // allowed and for a cell that has its node already; an open one takes the step if it is cheaper.
  Mark* newMark(MapCell cell, bool is_diagonal, const Mark& parent);
  void addOpenList(Mark* mark);

 private:
  bool is_inside(MapCell cell) const;
  bool is_free(MapCell cell) const;
  const Mark* fromopentoclose();

  Grid _mapArr;
  int _w = 1;
  int _h = 1;
  int _blockMark = 1;
  int _wayMark = 0;
  int _startX = 0;
  int _startY = 0;
  int _endX = 0;
  int _endY = 0;
  std::deque<Mark> marks_;
  std::map<MapCell, Mark*> _openList;
  std::set<std::pair<int, MapCell>> open_by_score_;
  std::set<MapCell> _closeList;
};

}  // namespace qm
