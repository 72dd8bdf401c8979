/*
 * Holds the chapter layout and the best result of each level, both as a list in memory and as text
 * in the store. init must run first: it builds the chapters and fills the list from the store, one
 * record for each entry of the level table. After that the two copies are changed separately,
 * setData and getTowerData_byId reaching the list and setLocalData_byId the store, so a caller
 * that wants both to agree must update both.
 */
#include "progress/MapManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/base/parse.h"
#include "engine/store/LocalStore.h"

namespace qm {
namespace {

// Each chapter opens at the last main level of the one before: 3 opens levels 4 to 9. The totals
// in the third list pair up with the reward levels at the end of the second, so the two must
// change together.
std::vector<MapChapter> chapters() {
  return {
      {0, {1, 2, 3, 10001, 10002, 10003}, {4, 7, 9}},
      {3, {4, 5, 6, 7, 8, 9, 10004, 10005, 10006}, {18, 21, 24}},
      {9, {10, 11, 12, 13, 14, 15, 10007, 10008, 10009}, {36, 39, 42}},
      {15, {16, 17, 18, 19, 20, 21, 10010, 10011, 10012}, {54, 57, 60}},
      {21, {22, 23, 24, 25, 26, 27, 10013, 10014, 10015}, {72, 75, 78}},
      {27, {28, 29, 30, 31, 32, 33, 10016, 10017, 10018}, {90, 93, 96}},
      {33, {34, 35, 36, 37, 38, 39, 10019, 10020, 10021}, {108, 111, 114}},
      {39, {40, 41, 42, 43, 44, 45, 10022, 10023, 10024}, {126, 129, 132}},
      {45, {46, 47, 48, 49, 50, 51, 10025, 10026, 10027}, {144, 147, 150}},
      {51, {52, 53, 54, 55, 56, 57, 10028, 10029, 10030}, {162, 165, 168}},
      {57, {58, 59, 60, 61, 62, 63, 10031, 10032, 10033}, {180, 183, 186}},
      {63, {64, 65, 66}, {}},
  };
}

// The first run of digits that is followed by a colon and a digit.
std::optional<TowerRecord> read_record(int id, std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  const auto is_digit = [&](std::size_t i) { return kDigits.find(text[i]) != kDigits.npos; };
  // Starts at 1 and stops one short of the end, so that both neighbours of the colon exist.
  for (std::size_t colon = 1; colon + 1 < text.size(); ++colon) {
    if (text[colon] != ':' || !is_digit(colon - 1) || !is_digit(colon + 1)) continue;
    // When the digits reach back to the start of the text, the search gives npos, and adding 1
    // wraps it to 0. From "x120:2" start is 1 and the score 120.
    const std::size_t start = text.find_last_not_of(kDigits, colon - 1) + 1;
    const auto score = parse_number<std::int64_t>(text.substr(start, colon - start));
    // The part holds digits only, so a failed parse means a number too large. One digit is read
    // for the stars, and 4 to 9 count as 3.
    return TowerRecord{id, score.value_or(std::numeric_limits<std::int64_t>::max()),
                       std::min(text[colon + 1] - '0', kMostStars)};
  }
  return std::nullopt;
}

}  // namespace

std::string tower_key(int id) { return fmt::format("tower{}", id); }

void MapManager::init() {
  mapPoint = chapters();
  towerData.clear();
  // The table is a std::map, so the records end up in ascending order of id, main levels before
  // reward levels.
  for (const auto& [id, level] : battleCfgs) {
    const auto stored = getLocalData_byId(id);
    if (!stored) setLocalData_byId(id, 0, 0);
    towerData.push_back(stored.value_or(TowerRecord{id}));
  }
  cloose_mapoint = 0;
}

// The pointer leads into towerData and is good until the next init, which rebuilds the list.
TowerRecord* MapManager::getTowerData_byId(int id) {
  const auto found = std::ranges::find(towerData, id, &TowerRecord::id);
  return found == towerData.end() ? nullptr : &*found;
}

const battleConfig* MapManager::getBattleData_byId(int id) const {
  const auto found = battleCfgs.find(id);
  return found == battleCfgs.end() ? nullptr : &found->second;
}

std::optional<TowerRecord> MapManager::getLocalData_byId(int id) const {
  return read_record(id, store_.get_text(tower_key(id)));
}

void MapManager::setLocalData_byId(int id, std::int64_t score, int stars) {
  store_.set_text(tower_key(id), fmt::format("{}:{}", score, stars));
}

void MapManager::setData(std::span<const TowerRecord> entries) {
  for (const auto& [id, point, star] : entries) {
    if (TowerRecord* record = getTowerData_byId(id)) {
      *record = {id, std::max<std::int64_t>(point, 0), std::clamp(star, 0, kMostStars)};
    }
  }
}

// Reward levels count too: 99 levels with 3 stars each make 297, the total that the last title
// needs.
int MapManager::get_totalstat() const {
  int total = 0;
  for (const TowerRecord& record : towerData) total += record.star;
  return total;
}

}  // namespace qm
