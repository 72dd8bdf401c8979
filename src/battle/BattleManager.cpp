/*
 * Keeps the bubbles that hang on the field, finds those that must fall, and answers questions
 * about places and neighbours. A fall starts in set_willfall, which collects the marked bubbles in
 * fallList, and go_fall then scores and releases them. Hanging bubbles are in hitchList, while
 * removed ones wait in leaving_. Searches return plain pointers, which stay good only while
 * something still owns the bubble.
 */
#include "battle/BattleManager.h"

#include "battle/battle.h"
#include "engine/base/log.h"

namespace qm {
namespace {

// The top slots from the middle outwards.
constexpr std::array<int, kColumns> topcon{5, 4, 6, 3, 7, 2, 8, 1, 9};

// Fewer bubbles are not worth culling.
constexpr std::size_t kFewestCulled = 30;
constexpr double kCullingHeight = 1400;

hitchball* first_of(const Bubbles& bubbles, auto fits) {
  const auto found = std::ranges::find_if(bubbles, [&](const auto& each) { return fits(*each); });
  return found == bubbles.end() ? nullptr : found->get();
}

}  // namespace

void BattleManager::init() {
  hitchList.clear();
  fallList.clear();
  leaving_.clear();
  tophook = {};
  set_topheight(kScreenSize.height);
}

void BattleManager::set_topheight(double height) {
  topheight = height;
  // Slots count from 1 and the array from 0. The points follow from the height, so both are set
  // together here.
  for (int slot = 0; slot < kColumns; ++slot) toppoint[slot] = cell_centre(1, slot + 1, height);
}

void BattleManager::removehitch(const hitchball& bubble) {
  const auto found = std::ranges::find(hitchList, &bubble, &Bubbles::value_type::get);
  if (found == hitchList.end()) return;
  // Purged before the new one is added, so the bubble being removed outlives this call even if it
  // already counts as removed. The caller may be one of its own methods.
  std::erase_if(leaving_, [](const auto& earlier) { return earlier->is_removed(); });
  leaving_.push_back(std::move(*found));
  hitchList.erase(found);
}

void BattleManager::init_hook_allhitch() {
  for (const auto& bubble : hitchList) bubble->init_hook();
}

void BattleManager::clearAll() {
  cclog("BattleManager:clearAll=={}", fallList.size());
  // Hooks are cut across the whole field before the first on_remove runs.
  for (const auto& bubble : hitchList) bubble->remove_hooks();
  for (Bubbles* list : {&fallList, &hitchList, &leaving_}) {
    for (const auto& bubble : *list) bubble->on_remove();
    list->clear();
  }
  tophook = {};
}

// Works in separate passes: each bubble is marked before the first check, and each check is done
// before the first is collected. Once the battle is decided it does nothing, and fall_over is not
// called from here.
void BattleManager::set_willfall() {
  if (isWin != Outcome::playing) return;
  for (const auto& bubble : hitchList) bubble->set_willfall(!bubble->get_top());
  for (const auto& bubble : hitchList) bubble->check_willfall();
  for (const auto& bubble : hitchList) {
    if (bubble->get_willfall()) addfall(bubble);
  }
  if (!fallList.empty()) return go_fall();
  cclog("BattleManager:set_willfall");
  // The battle hears of a fall of none as well, so fall_over comes on both paths.
  battle->fallnum(0, {});
  battle->fall_over();
}

void BattleManager::go_fall() {
  const int count = static_cast<int>(fallList.size());
  battle->totelScore(count, false);
  if (count > 0) battle->fallnum(count, fallList.front()->get_position());
  for (int place = 1; const auto& bubble : fallList) {
    bubble->go_fall(place++);
    bubble->leave_field();
  }
  battle->fall_over();
  removeallfall();
}

hitchball* BattleManager::get_hitball_bypoint(Vec2 point) const {
  return first_of(hitchList, [point](const hitchball& bubble) {
    return distance(bubble.get_position(), point) < kLinkTolerance;
  });
}

// An empty field gives topheight, the highest value this can return.
double BattleManager::get_bottomLine() const {
  double lowest = topheight;
  for (const auto& bubble : hitchList) lowest = std::min(lowest, bubble->get_position().y);
  return lowest;
}

// The centre itself is among the results if it hangs on the field and is no goal, and a distance
// equal to the radius counts. The list is a copy that shares ownership, so the caller can remove
// bubbles from the field while walking it.
Bubbles BattleManager::get_hb_bydis(const hitchball& centre, double radius) const {
  Bubbles within = hitchList;
  std::erase_if(within, [&](const auto& bubble) {
    return is_goal(bubble->getface()) ||
           distance(bubble->get_position(), centre.get_position()) > radius;
  });
  return within;
}

hitchball* BattleManager::get_boss(WinType type) const {
  cclog("BattleManager:get_boss=={}", static_cast<int>(type));
  // Any type but boss looks for the key.
  const BallFace goal = type == WinType::boss ? BallFace::boss : BallFace::key;
  return first_of(hitchList, [goal](const hitchball& bubble) { return bubble.getface() == goal; });
}

// Tries a gap beside the boss, then a free top slot, then a gap at the nearest bubble that has
// one. Empty when all three fail.
std::optional<Vec2> BattleManager::boss_spitball(const hitchball& boss_bubble) const {
  if (const auto beside = boss_bubble.get_emptyhook()) return beside;
  if (const auto on_top = get_topemptyhook()) return on_top;
  const hitchball* nearest = get_nearemptyball(boss_bubble);
  return nearest ? nearest->get_emptyhook() : std::nullopt;
}

std::optional<Vec2> BattleManager::get_topemptyhook() const {
  for (const int slot : topcon) {
    if (tophook[slot - 1]) continue;
    cclog("self.tophook==nil  {}", slot);
    return toppoint[slot - 1];
  }
  return std::nullopt;
}

hitchball* BattleManager::get_nearemptyball(const hitchball& bubble) const {
  Nearest<hitchball*> nearest{10000};
  for (const auto& other : hitchList) {
    if (other->get_emptyhook()) {
      nearest.offer(other.get(), distance(other->get_position(), bubble.get_position()));
    }
  }
  return nearest.found.value_or(nullptr);
}

void BattleManager::hide_ball(std::optional<double> offset) {
  const bool culls = offset && hitchList.size() >= kFewestCulled;
  for (const auto& bubble : hitchList) {
    // With 30 bubbles or more and an offset of 300, one at y 1100 is shown and one at 1101 hidden.
    // Without an offset, or with fewer bubbles, each is shown, which also brings back those hidden
    // earlier.
    bubble->set_ininfaceShow(!culls || bubble->get_position().y + *offset <= kCullingHeight);
  }
}

void BattleManager::set_freezeAllBall(bool is_frozen) {
  for (const auto& bubble : hitchList) bubble->set_freeze(is_frozen);
}

}  // namespace qm
