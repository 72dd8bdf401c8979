#pragma once

#include <optional>

#include "core/GameWorld.h"
#include "core/timer.h"
#include "progress/Data_title.h"
#include "progress/ItemId.h"

namespace qm {

// The player's profile: stamina, gold, tools, the best level, titles and what has been awarded.
// Every change is stored at once, and a stored value out of range reads as the nearest valid one.
class GamePlayer {
 public:
  static constexpr int lifeMax = 5;
  static constexpr int addtimeMax = 15;  // minutes for each point of stamina

  explicit GamePlayer(GameWorld& world);

  // Reads the profile, or on a first run makes it. A start without a bomb gives one.
  void init();
  // Reads the best level and grants the stamina earned while the game was closed.
  void check_localData();
  void login_check();
  void logout();

  int getLife() const { return life; }
  // Spends a point, if there is one, and sets regeneration going.
  void uselife();
  void addLife(int points);
  // In memory only.
  void setLife(int points) { life = points; }
  // Seconds until the next point, as of the last tick.
  std::int64_t getlefttime() const { return std::max<std::int64_t>(addtime - s_time, 0); }
  void set_stime() { s_time = world_.engine.clock.now(); }
  void go_lifeTime();
  void lifetimeUp();

  std::int64_t get_gold() const { return gold; }
  void set_gold(std::int64_t amount);
  // Never below 0.
  void add_gold(std::int64_t amount);

  const PerItem<std::int64_t>& getItemCount() const { return itemCount; }
  std::int64_t getItemcountbyId(ItemId item) const;
  void setItemCount(ItemId item, std::int64_t count);
  // Never below 0.
  void setItemAddCount(ItemId item, std::int64_t count);
  const PerItem<int>& getItemlevel() const { return itemlevel; }
  int getItemlevelbyId(ItemId item) const { return itemlevel[item]; }
  void setItemlevelbyId(ItemId item, int level);
  void setItemAddlevelbyId(ItemId item, int levels);
  // A tool's strength. Levels 3 and 5 of the bomb and the iron ball act as the level below or
  // above, drawn anew at each call.
  int getItem_num(ItemId tool);

  // The highest main level won with a star. It only rises.
  int get_towermax() const { return tower_max; }
  void set_towermax(int id);
  // The level has been won.
  bool check_tower(int id) const;

  // The level's first-win tool has been given.
  bool getLevelAward(int id) const;
  void setLevelAward(int id);
  // 1 once the newcomer gift before that level has been taken; only levels 1 to 4 have one.
  std::optional<std::int64_t> get_isgetgift(int id) const;
  void set_isgetgift(int value, int id);
  // Today's share reward has been paid.
  bool getFirstWeXin() const;
  void setFirstWeXin();

  const auto& getTitleList() const { return titlelist; }
  const std::string& getTitle() const { return currentTitle; }
  void setTitle(std::string_view title);
  // The title that so many stars reach, unless it is held already.
  std::optional<std::string_view> check_title_startnums(int stars) const;
  // The same, and takes it.
  std::optional<std::string_view> checkNewTitle(int stars);

  const std::string& get_name() const { return name; }
  void set_name(std::string text) { name = std::move(text); }
  void setUserData() {}
  void setItemLevelData() {}

 private:
  static constexpr const auto& titlelist = Data_title;

  void init_item(ItemId item);
  void store_life(int points);
  void store_addtime(std::int64_t time);
  std::int64_t stored_addtime() const;

  GameWorld& world_;
  LocalStore& store_;
  timer lifeTimer;
  int life = lifeMax;
  std::int64_t addtime = 0;  // when the next point falls due
  std::int64_t s_time = 0;   // the clock as last seen
  std::int64_t gold = 0;
  int tower_max = 0;
  PerItem<std::int64_t> itemCount;
  PerItem<int> itemlevel;
  std::string currentTitle;
  std::string name = "playername";
};

}  // namespace qm
