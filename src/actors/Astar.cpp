/*
 * Searches a grid for the cheapest path by closing the cheapest open cell and opening its
 * neighbours until the goal is closed. Nodes live in marks_, while the open list finds them by
 * cell and open_by_score_ ranks them, so those two must change together. Each node points to its
 * parent, and the path is read back along these links.
 */
#include "actors/Astar.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qm {
namespace {

constexpr std::array<MapCell, 8> kSteps{
    {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

Astar::Path path_to(const Mark* mark) {
  Astar::Path path;
  // The links run from goal to start, hence the reversal below.
  for (; mark; mark = mark->get_pMark()) path.push_back(mark->get_point());
  std::ranges::reverse(path);
  return path;
}

}  // namespace

void Mark::creat(MapCell cell, const Mark* parent, int step_cost, int estimate) {
  _pare = parent;
  _posX = cell.x;
  _posY = cell.y;
  _f = _g = (parent ? parent->_g : 0) + step_cost;
  _h = estimate;
}

bool Mark::takeBestPare(const Mark& parent, int step_cost, int estimate) {
  // A tie keeps the old parent. With a score of 28, a way of 14 + 14 changes nothing, while 10 +
  // 10 replaces it.
  if (parent._g + step_cost >= _f) return false;
  creat(get_point(), &parent, step_cost, estimate);
  return true;
}

void Astar::set_map(Grid grid) {
  if (grid.empty()) return;
  _mapArr = std::move(grid);
  _w = static_cast<int>(_mapArr.size());
  _h = static_cast<int>(_mapArr.front().size());
}

std::optional<Astar::Path> Astar::findWay(MapCell start, MapCell goal) {
  if (!is_inside(start) || !is_inside(goal)) return std::nullopt;
  _startX = start.x;
  _startY = start.y;
  _endX = goal.x;
  _endY = goal.y;
  // The open list points into marks_, so nothing of an earlier search may stay behind.
  marks_.clear();
  _openList.clear();
  open_by_score_.clear();
  _closeList.clear();

  marks_.emplace_back().creat({_startX, _startY}, nullptr, 0, 0);
  addOpenList(&marks_.back());
  while (const Mark* current = fromopentoclose()) {
    const MapCell here = current->get_point();
    // Tested on closing rather than on opening, since a cheaper way to an open goal may still turn
    // up.
    if (here == goal) return path_to(current);
    for (const auto [dx, dy] : kSteps) {
      addOpenList(newMark({here.x + dx, here.y + dy}, dx != 0 && dy != 0, *current));
    }
  }
  return std::nullopt;
}

Mark* Astar::newMark(MapCell cell, bool is_diagonal, const Mark& parent) {
  if (!is_free(cell) || _closeList.contains(cell)) return nullptr;
  // A slanted step from (2, 2) to (3, 3) needs both (2, 3) and (3, 2) free.
  if (is_diagonal &&
      !(is_free({parent.get_posX(), cell.y}) && is_free({cell.x, parent.get_posY()}))) {
    return nullptr;
  }
  const int step_cost = is_diagonal ? SLANT : STRAIGHT;
  const int estimate = STRAIGHT * (std::abs(_endX - cell.x) + std::abs(_endY - cell.y));

  if (const auto open = _openList.find(cell); open != _openList.end()) {
    Mark& mark = *open->second;
    if (const int score = mark.get_f(); mark.takeBestPare(parent, step_cost, estimate)) {
      // The set is keyed by score, so the entry has to be removed under its old score and put back
      // under the new one.
      open_by_score_.erase({score, cell});
      open_by_score_.insert({mark.get_f(), cell});
    }
    return nullptr;
  }
  // Growing a deque at its end leaves its elements where they are, so parent links and open
  // entries stay valid.
  marks_.emplace_back().creat(cell, &parent, step_cost, estimate);
  return &marks_.back();
}

void Astar::addOpenList(Mark* mark) {
  if (!mark || !_openList.emplace(mark->get_point(), mark).second) return;
  open_by_score_.insert({mark->get_f(), mark->get_point()});
}

// Closes the open node of the lowest score and gives it.
const Mark* Astar::fromopentoclose() {
  if (open_by_score_.empty()) return nullptr;
  // Equal scores are settled by the cell, lower column first and then lower row.
  const MapCell cell = open_by_score_.extract(open_by_score_.begin()).value().second;
  _closeList.insert(cell);
  return _openList.extract(cell).mapped();
}

// A column may be shorter than the first.
bool Astar::is_inside(MapCell cell) const {
  return !_mapArr.empty() && cell.x >= 0 && cell.x < _w && cell.y >= 0 && cell.y < _h &&
         cell.y < std::ssize(_mapArr[cell.x]);
}

bool Astar::is_free(MapCell cell) const {
  return is_inside(cell) && _mapArr[cell.x][cell.y] != _blockMark;
}

}  // namespace qm
