#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/store/LocalStore.h"

namespace qm {

// The stored settings flags. One that was never written reads as false.
class GameManager {
 public:
  explicit GameManager(LocalStore& store) : store_(store) {}

  void init() { UINum.reset(); }

  // Music and sound effects are wanted.
  bool getBgSongState() const { return store_.get_bool("BgSong"); }
  void setBgSongState(bool is_on) { store_.set_bool("BgSong", is_on); }
  bool getEffSongState() const { return store_.get_bool("EffSong"); }
  void setEffSongState(bool is_on) { store_.set_bool("EffSong", is_on); }

  // The game has run before.
  bool getOpened() const { return store_.get_bool("isOpened"); }
  void setOpened() { store_.set_bool("isOpened", true); }
  // The level map has been visited.
  bool getFirstOpened() const { return store_.get_bool("firstOpened"); }
  void setFirstOpened() { store_.set_bool("firstOpened", true); }
  // Belongs to the actors' test scene.
  bool getOpenGameFirst() const { return store_.get_bool("GameFirst"); }
  void setOpenGameFirst(bool flag) { store_.set_bool("GameFirst", flag); }
  bool getflage() const { return store_.get_bool("bool"); }
  void setflag(bool flag) { store_.set_bool("bool", flag); }

  // The web services' clock as last heard; 0 before that.
  std::int64_t getServertime() const {
    return std::max<std::int64_t>(store_.get_integer("lastServertime"), 0);
  }
  void setServertime(std::int64_t time) { store_.set_integer("lastServertime", time); }
  // The online game's stamina, kept from 0 to 20.
  int getUserFightLife() const { return as_fight_life(store_.get_integer("fightLife")); }
  void setUserFightLife(std::int64_t life) { store_.set_integer("fightLife", as_fight_life(life)); }

  std::optional<int> getUInum() const { return UINum; }
  void setUInum(int number) { UINum = number; }

  static constexpr Color getFontColor() { return kBlack; }
  static constexpr Color getFontColor2() { return {2, 90, 108}; }
  static constexpr Color getGray() { return {128, 128, 128}; }

 private:
  static int as_fight_life(std::int64_t life) {
    return static_cast<int>(std::clamp<std::int64_t>(life, 0, 20));
  }

  LocalStore& store_;
  std::optional<int> UINum;
};

}  // namespace qm
