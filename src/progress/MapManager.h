#pragma once

#include <optional>
#include <span>
#include <string>

#include "progress/battleConfig.h"

namespace qm {

class LocalStore;

constexpr int kMostStars = 3;

struct MapChapter {
  int checkpoint;              // the best level that opens it
  std::vector<int> point;      // its main levels, then its reward levels
  std::vector<int> hidepoint;  // a star total for each reward level; it locks nothing
};

struct TowerRecord {
  int id = 0;
  std::int64_t point = 0;  // the best score; 0: never won
  int star = 0;
};

// A level's record is stored under this key as "score:stars".
std::string tower_key(int id);

// The chapters of the level map, and the player's best result in every level.
class MapManager {
 public:
  MapManager(LocalStore& store, const LevelTable& levels) : battleCfgs(levels), store_(store) {}

  // Loads the records, storing "0:0" for each level that has none.
  void init();

  const std::vector<MapChapter>& get_mapPoint() const { return mapPoint; }
  const std::vector<TowerRecord>& getTowerData() const { return towerData; }
  // Both give nothing for an id that is no level's.
  TowerRecord* getTowerData_byId(int id);
  const battleConfig* getBattleData_byId(int id) const;

  // These two go to the store and leave the record in memory alone. A stored number that is too
  // large reads as the largest that can be.
  std::optional<TowerRecord> getLocalData_byId(int id) const;
  void setLocalData_byId(int id, std::int64_t score, int stars);
  // Changes the records in memory only, and skips entries that are no level's.
  void setData(std::span<const TowerRecord> entries);

  // The chapter last opened in this run, from 1; 0 before the first.
  int get_mapoint() const { return cloose_mapoint; }
  void set_mapoint(int chapter) { cloose_mapoint = chapter; }

  // The stars of all levels together.
  int get_totalstat() const;

  const LevelTable& battleCfgs;

 private:
  LocalStore& store_;
  std::vector<MapChapter> mapPoint;
  std::vector<TowerRecord> towerData;
  int cloose_mapoint = 0;
};

}  // namespace qm
