#include "app/windows.h"

#include "screens/FightUI.h"

namespace qm {

GameUIManager::Registry window_registry() {
  return {
      {"fight", Dlgbase::create<FightUI>},
  };
}

}  // namespace qm
