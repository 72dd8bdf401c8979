/*
 * Keeps the player's progress in memory and in the local store together, writing changes to gold,
 * tools, titles and awards through at once under their own keys. init loads gold, stamina, title
 * and tools; check_localData comes after it, because its login_check works on the stamina that
 * init has read. Regeneration turns on two shared values, the due time of the next point and the
 * clock as last read, so uselife, login_check and lifetimeUp refresh the clock before they compare
 * the two. A one-unit timer drives lifetimeUp while stamina is short.
 */
#include "progress/GamePlayer.h"

#include <limits>

#include "core/GameManager.h"
#include "engine/base/log.h"
#include "progress/MapManager.h"

namespace qm {
namespace {

constexpr std::int64_t kSecondsPerPoint = GamePlayer::addtimeMax * 60;
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr int kFirstGold = 100;
constexpr int kLastGiftLevel = 4;

// By tool and level.
constexpr std::array<std::array<int, kHighestToolLevel>, kTools.size()> itemData{{
    {80, 160, 200, 240, 280, 320},   // the blast's radius
    {4, 5, 6, 7, 8, 10},             // seconds of freeze
    {0, 0, 0, 0, 0, 0},              // the colour ball has none
    {3, 5, 7, 9, 11, 13},            // the speed of the push-back
    {150, 190, 200, 230, 250, 270},  // how far the iron ball rises after its first hit
}};

std::string count_key(ItemId item) { return fmt::format("itemCount{}", number_of(item)); }
std::string level_key(ItemId item) { return fmt::format("itemLevel{}", number_of(item)); }
std::string award_key(int id) { return fmt::format("level_{}_award", id); }
std::string gift_key(int id) { return fmt::format("isget{}", id); }
bool has_gift(int id) { return id >= 1 && id <= kLastGiftLevel; }

// Clamps in 64 bits before narrowing to T, so a huge stored number becomes the upper bound and
// does not wrap around in the cast.
template <typename T>
T stored_within(const LocalStore& store, std::string_view key, T least, T most) {
  return static_cast<T>(std::clamp<std::int64_t>(store.get_integer(key), least, most));
}

std::int64_t stored_amount(const LocalStore& store, std::string_view key) {
  return stored_within<std::int64_t>(store, key, 0, kLargest);
}

// Neither below 0 nor overflowing.
std::int64_t amount_plus(std::int64_t amount, std::int64_t more) {
  std::int64_t sum = 0;
  // An overflow upwards saturates at the largest value and one downwards gives 0. An ordinary
  // negative sum is caught by the next line: 50 plus -80 gives 0.
  if (__builtin_add_overflow(amount, more, &sum)) return more > 0 ? kLargest : 0;
  return std::max<std::int64_t>(sum, 0);
}

}  // namespace

GamePlayer::GamePlayer(GameWorld& world)
    : world_(world), store_(world.engine.store), lifeTimer(world.engine.scheduler) {}

void GamePlayer::init() {
  gold = stored_amount(store_, "bubblegold");
  addtime = stored_addtime();
  life = stored_within(store_, "bubblelife", 0, lifeMax);
  currentTitle = store_.get_text("bubbletitle");
  if (currentTitle.empty()) setTitle(kNoTitle);
  // Comes after the reads above, so that a first run replaces whatever stamina and gold they
  // found.
  if (!world_.game_manager->getOpened()) {
    store_life(lifeMax);
    set_gold(kFirstGold);
  }
  for (const ItemId item : kCountedItems) init_item(item);
}

// A count of 0 is written back, as 1 for the bomb, so the store holds a valid number afterwards.
// The level is read clamped to 1 to 6, which hides a stored 0; that is why the raw number is read
// again to decide whether level 1 must be stored.
void GamePlayer::init_item(ItemId item) {
  itemCount[item] = getItemcountbyId(item);
  if (itemCount[item] == 0) setItemCount(item, item == ItemId::bomb ? 1 : 0);
  itemlevel[item] = stored_within(store_, level_key(item), 1, kHighestToolLevel);
  if (store_.get_integer(level_key(item)) == 0) setItemlevelbyId(item, 1);
}

void GamePlayer::check_localData() {
  tower_max = stored_within(store_, "towermax", 0, kLastMainLevel);
  if (tower_max == 0) store_.set_integer("towermax", 0);
  login_check();
}

void GamePlayer::login_check() {
  addtime = stored_addtime();
  set_stime();
  if (life >= lifeMax) return;
  if (addtime < s_time) {
    // The 1 is for the point due at addtime itself, the division for the full intervals since.
    // With life 1, addtime 1000 and the clock at 2900, it is 1900 / 900 + 1 = 3 points; life
    // becomes 4 and the next point is due at 1000 + 3 * 900 = 3700, so the part of an interval
    // already waited is kept.
    const std::int64_t earned = (s_time - addtime) / kSecondsPerPoint + 1;
    // Full stamina needs no timer. The due time stays in the past, which tells uselife to begin a
    // new interval.
    if (earned >= lifeMax - life) return store_life(lifeMax);
    store_life(life + static_cast<int>(earned));
    store_addtime(addtime + earned * kSecondsPerPoint);
  }
  go_lifeTime();
}

// Also stores stamina that setLife changed in memory only.
void GamePlayer::logout() {
  store_addtime(addtime);
  store_life(life);
}

std::int64_t GamePlayer::stored_addtime() const {
  // Half the range leaves room for any clock to be added or taken away.
  return stored_within<std::int64_t>(store_, "bubbleaddtime", 0, kLargest / 2);
}

void GamePlayer::store_life(int points) {
  life = points;
  store_.set_integer("bubblelife", life);
}

void GamePlayer::store_addtime(std::int64_t time) {
  addtime = time;
  store_.set_integer("bubbleaddtime", addtime);
}

void GamePlayer::uselife() {
  set_stime();
  if (life < 1) return cclog("购买体力");
  store_life(life - 1);
  addtime = stored_addtime();
  // A due time still ahead belongs to a point that is already on its way, and spending another
  // must not delay it. Only one that has passed starts a fresh 15 minutes.
  if (addtime < s_time) store_addtime(s_time + kSecondsPerPoint);
  go_lifeTime();
}

void GamePlayer::addLife(int points) {
  // The sum is formed in 64 bits, then held between 0 and lifeMax: 3 plus 9 gives 5.
  store_life(static_cast<int>(std::min<std::int64_t>(amount_plus(life, points), lifeMax)));
  if (life == lifeMax) lifeTimer.stop();
}

void GamePlayer::go_lifeTime() {
  // A call while the timer is running changes nothing, so callers need not check.
  if (lifeTimer.isIdle()) lifeTimer.start(1, [this] { lifetimeUp(); });
}

// Gives at most one point per tick. The next due time counts from the last one and not from the
// clock, so late ticks lose nothing and a point still overdue follows on the next tick. The point
// that fills the stamina leaves addtime alone, and the tick after it stops the timer.
void GamePlayer::lifetimeUp() {
  set_stime();
  if (life >= lifeMax) return lifeTimer.stop();
  if (s_time < addtime) return;
  store_life(life + 1);
  if (life < lifeMax) store_addtime(addtime + kSecondsPerPoint);
}

void GamePlayer::set_gold(std::int64_t amount) {
  gold = amount;
  store_.set_integer("bubblegold", gold);
}

void GamePlayer::add_gold(std::int64_t amount) { set_gold(amount_plus(gold, amount)); }

std::int64_t GamePlayer::getItemcountbyId(ItemId item) const {
  return stored_amount(store_, count_key(item));
}

void GamePlayer::setItemCount(ItemId item, std::int64_t count) {
  itemCount[item] = count;
  store_.set_integer(count_key(item), count);
}

void GamePlayer::setItemAddCount(ItemId item, std::int64_t count) {
  setItemCount(item, amount_plus(itemCount[item], count));
}

void GamePlayer::setItemlevelbyId(ItemId item, int level) {
  itemlevel[item] = level;
  store_.set_integer(level_key(item), level);
}

// The sum is not capped here; getItem_num clamps the level when it is used, and init_item when it
// is next loaded.
void GamePlayer::setItemAddlevelbyId(ItemId item, int levels) {
  setItemlevelbyId(item, itemlevel[item] + levels);
}

int GamePlayer::getItem_num(ItemId tool) {
  int level = std::clamp(itemlevel[tool], 1, kHighestToolLevel);
  // A bomb at level 3 thus gives 160 or 240, never the 200 in its own column. Moving by one from 3
  // or 5 stays within 2 to 6, so the column index remains valid.
  if ((tool == ItemId::bomb || tool == ItemId::iron) && (level == 3 || level == 5)) {
    level += world_.engine.random.coin() ? 1 : -1;
  }
  // Rows exist for kTools only; at throws std::out_of_range for the anger bomb.
  return itemData.at(number_of(tool) - 1)[level - 1];
}

void GamePlayer::set_towermax(int id) {
  // Reward ids lie above 10000 and would otherwise outrank every main level for good.
  if (id <= tower_max || is_reward_level(id)) return;
  tower_max = id;
  store_.set_integer("towermax", tower_max);
}

// Relies on MapManager::init, which stores "0:0" for a level without a record.
bool GamePlayer::check_tower(int id) const { return store_.get_text(tower_key(id)) != "0:0"; }

bool GamePlayer::getLevelAward(int id) const { return store_.get_bool(award_key(id)); }
void GamePlayer::setLevelAward(int id) { store_.set_bool(award_key(id), true); }

std::optional<std::int64_t> GamePlayer::get_isgetgift(int id) const {
  return has_gift(id) ? std::optional(store_.get_integer(gift_key(id))) : std::nullopt;
}

void GamePlayer::set_isgetgift(int value, int id) {
  if (has_gift(id)) store_.set_integer(gift_key(id), value);
}

bool GamePlayer::getFirstWeXin() const {
  // The stored day is compared with today's, so the mark lapses by itself when the date changes.
  return store_.get_integer("WeXinDate") == world_.engine.clock.today();
}

void GamePlayer::setFirstWeXin() { store_.set_integer("WeXinDate", world_.engine.clock.today()); }

void GamePlayer::setTitle(std::string_view title) {
  currentTitle = title;
  store_.set_text("bubbletitle", currentTitle);
}

std::optional<std::string_view> GamePlayer::check_title_startnums(int stars) const {
  // Finds the first title that needs more stars; the one before it is the title reached. With 60
  // stars that is the entry for 87, so the result is the one for 58. Below 29 stars there is none
  // before it.
  const auto above = std::ranges::upper_bound(titlelist, stars, {}, &Title::star);
  if (above == titlelist.begin() || std::prev(above)->title_name == currentTitle) return {};
  return std::prev(above)->title_name;
}

std::optional<std::string_view> GamePlayer::checkNewTitle(int stars) {
  const auto title = check_title_startnums(stars);
  // The view points into the constant title table and not into currentTitle, so it is still valid
  // after this assignment.
  if (title) setTitle(*title);
  return title;
}

}  // namespace qm
