#pragma once

#include "core/timer.h"
#include "screens/LayoutWindow.h"

namespace qm {

// The win screen, "win". The battle is gone by now; each show settles its rewards and records, so
// it must be shown once for each level won.
class GameWin : public LayoutWindow {
 public:
  explicit GameWin(GameWorld& world);

  void show() override;
  void onhide() override;

  // The stars of this play.
  int check_star() const;
  void showStar(int stars);
  void showStar_dealy1() { light_star(2); }
  void showStar_dealy2() { light_star(3); }

  void nextfun();
  void nextCallFunc();
  void RestartFun();
  void ChooseFun() { switch_window("win", "map"); }
  // Shares a screenshot; the first share of a day pays gold.
  void XuanFun();

 private:
  int level() const;
  int next_level() const;
  void give_first_win_tool();
  void settle_record(int stars);
  void light_star(int number);
  void play(int id);

  GUIbutton nextItem = on_click("nextItem", [this] { nextfun(); });
  timer startime1{world_.engine.scheduler};
  timer startime2{world_.engine.scheduler};
  std::array<Owned<Node>, 3> emitters_;
};

}  // namespace qm
