#pragma once

#include "screens/UserInfo.h"

namespace qm {

// What every form of the level map has: the status bar, the ways to the other screens, the fold-out
// side menu, the back key, the music and the daily award's turn. A form adds its chapters.
class MapWindow : public LayoutWindow {
 public:
  struct Places {
    Vec2 status_bar;
    Vec2 menu_open;
    Vec2 menu_folded;
  };

  // While the map is showing, this only arms the back key again.
  void show() override;
  void onhide() override;

  // Opens a chapter's screen over the map.
  void openPoint(int chapter);
  void exitFun() { ui().show_window("isexit"); }
  void titlefun() { switch_window("map", "title"); }
  void toolsfun() { switch_window("map", "shop"); }
  void helpfun() { switch_window("map", "help"); }
  virtual void SetFun() { switch_window("map", "set"); }
  void aboutFun() { switch_window("map", "about"); }
  // The pages named by the settings MORE_GAMES_URL and FORUM_URL.
  void morefun() { open_page("MORE_GAMES_URL"); }
  void bbsfun() { open_page("FORUM_URL"); }

  void sidefun();
  void sideBtnShow();
  void btnShow();
  void sideBtnHide();

  // On the very first visit, begins the run of days.
  void awardDaily_init();
  // Today's award has been claimed.
  bool awardDaily_isOpen() const;

 protected:
  MapWindow(GameWorld& world, std::string_view file, Places places);

  // Called at every show, so that stars and open chapters are current.
  virtual void build_chapters() = 0;

 private:
  enum class MenuState { folded = -1, moving = 0, open = 1 };

  void arm_back_key();
  void open_page(std::string_view setting);

  Places places_;
  UserInfo info;
  std::shared_ptr<Node> sideBg = find("sideBg");
  std::array<GUIbutton, 3> menu_items_;
  MenuState sideShow = MenuState::folded;
};

}  // namespace qm
