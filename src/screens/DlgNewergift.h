#pragma once

#include "screens/LayoutWindow.h"

namespace qm {

// The newcomer gift, "newergift": a free tool before one of the first levels. Either button goes on
// to the level; a gift that is turned down is offered again.
class DlgNewergift : public LayoutWindow {
 public:
  explicit DlgNewergift(GameWorld& world);

  // Offers that level's gift, or goes on at once when it has none left.
  static void offer_before(GameWorld& world, int id, std::function<void()> go_on);

  void setBackCall(std::function<void()> go_on, int id);
  void okFun();
  void closeFun();

 private:
  std::function<void()> backcall;
  int index = 0;
};

}  // namespace qm
