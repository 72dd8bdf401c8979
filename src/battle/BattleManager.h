#pragma once

#include "battle/hitchball.h"
#include "progress/battleConfig.h"

namespace qm {

class boss;

enum class Outcome { lost = -1, playing = 0, won = 1 };

// What the battle shares with the screens around it, and the registry of the bubbles in the field.
// The registry keeps the order of adding, and every search gives the first bubble that fits.
class BattleManager {
 public:
  using TopSlots = std::array<hitchball*, kColumns>;
  using TopPoints = std::array<Vec2, kColumns>;

  void init();

  // -1 resets the count.
  void addinBattleGold(int count) { inBattleGold = count == -1 ? 0 : inBattleGold + count; }

  // The nine places along the ceiling, and who hangs in them.
  TopSlots& gettophook() { return tophook; }
  const TopPoints& gettopoint() const { return toppoint; }
  void set_topheight(double height);

  const Bubbles& gethitchlist() const { return hitchList; }
  void addhitch(std::shared_ptr<hitchball> bubble) { hitchList.push_back(std::move(bubble)); }
  // The bubble lives on for as long as its picture does.
  void removehitch(const hitchball& bubble);
  void init_hook_allhitch();
  // Removes every bubble, also those still bursting.
  void clearAll();

  // The fall test: drops whatever no longer hangs from the ceiling, and ends the turn. It does
  // nothing once the battle is decided.
  void set_willfall();
  void go_fall();
  const Bubbles& getfalllist() const { return fallList; }
  void addfall(std::shared_ptr<hitchball> bubble) { fallList.push_back(std::move(bubble)); }
  void removefall(const std::shared_ptr<hitchball>& bubble) { std::erase(fallList, bubble); }
  void removeallfall() { fallList.clear(); }

  hitchball* get_hitball_bypoint(Vec2 point) const;
  // The lowest centre, or the ceiling of an empty field.
  double get_bottomLine() const;
  // What a blast of that radius takes: neither the key nor the boss.
  Bubbles get_hb_bydis(const hitchball& centre, double radius) const;
  // The bubble whose hit wins a level of that type.
  hitchball* get_boss(WinType type) const;
  // Beside the boss, else along the ceiling, else as near to him as can be.
  std::optional<Vec2> boss_spitball(const hitchball& boss_bubble) const;
  std::optional<Vec2> get_topemptyhook() const;
  hitchball* get_nearemptyball(const hitchball& bubble) const;

  // Hides the start pictures far above the screen, given the field's offset; with none, shows all.
  void hide_ball(std::optional<double> offset);
  void set_freezeAllBall(bool is_frozen);

  int battleId = 1;  // the level to play
  std::int64_t score = 0;
  Outcome isWin = Outcome::playing;
  bool isbegin = false;  // the field is descending
  int inBattleGold = 0;
  qm::battle* battle = nullptr;  // none between battles
  qm::boss* boss = nullptr;
  double topheight = kScreenSize.height;  // of the field
  std::vector<BallFace> ranballist;       // the palette of random colours

 private:
  Bubbles hitchList;
  Bubbles fallList;
  Bubbles leaving_;
  TopSlots tophook{};
  TopPoints toppoint{};
};

}  // namespace qm
