/*
 * Ties the key of each window to the function that makes it. GameStateManager hands this table to
 * the UI manager on entering "scene" and then shows the first window by its key. The screens'
 * headers are needed here alone for that, since callers name a window by its key and not by its
 * class.
 */
#include "app/windows.h"

#include "screens/AwardsDaily.h"
#include "screens/BuyTiLi.h"
#include "screens/DlgIsExit.h"
#include "screens/DlgLoading.h"
#include "screens/DlgNew.h"
#include "screens/DlgNewTitle.h"
#include "screens/DlgNewergift.h"
#include "screens/DlgPresented.h"
#include "screens/DlgShop.h"
#include "screens/DlgTitle.h"
#include "screens/DlgaboutUI.h"
#include "screens/Dlgdemo.h"
#include "screens/DlghelpUI.h"
#include "screens/FightUI.h"
#include "screens/GameLost.h"
#include "screens/GameWin.h"
#include "screens/LevelStart.h"
#include "screens/LevelStart2.h"
#include "screens/MapPointUI.h"
#include "screens/MapUI.h"
#include "screens/NetWorkingFail.h"
#include "screens/PauseUI.h"
#include "screens/SetSounds.h"
#include "screens/UserInfo.h"

namespace qm {

// Stores functions, so building the table makes no window. A key need not resemble its class:
// "tili" makes BuyTiLi, "press" makes DlgPresented, and "buytools" and "buytools2" make LevelStart
// and LevelStart2. A changed key must be changed wherever a window is shown by it, and the
// compiler will not find those strings.
GameUIManager::Registry window_registry() {
  return {
      {"loading", Dlgbase::create<DlgLoading>},     {"map", Dlgbase::create<MapUI>},
      {"mappoint", Dlgbase::create<MapPointUI>},    {"buytools2", Dlgbase::create<LevelStart2>},
      {"newergift", Dlgbase::create<DlgNewergift>}, {"new", Dlgbase::create<DlgNew>},
      {"fight", Dlgbase::create<FightUI>},          {"pause", Dlgbase::create<PauseUI>},
      {"set", Dlgbase::create<SetSounds>},          {"win", Dlgbase::create<GameWin>},
      {"lost", Dlgbase::create<GameLost>},          {"tili", Dlgbase::create<BuyTiLi>},
      {"shop", Dlgbase::create<DlgShop>},           {"awardaily", Dlgbase::create<AwardsDaily>},
      {"title", Dlgbase::create<DlgTitle>},         {"newtitle", Dlgbase::create<DlgNewTitle>},
      {"help", Dlgbase::create<DlghelpUI>},         {"about", Dlgbase::create<DlgaboutUI>},
      {"isexit", Dlgbase::create<DlgIsExit>},       {"user", UserInfo::create},
      {"demo", Dlgbase::create<Dlgdemo>},           {"press", Dlgbase::create<DlgPresented>},
      {"buytools", Dlgbase::create<LevelStart>},    {"netfail", Dlgbase::create<NetWorkingFail>},
  };
}

}  // namespace qm
