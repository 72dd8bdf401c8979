#include "app/windows.h"

namespace qm {

GameUIManager::Registry window_registry() { return {}; }

}  // namespace qm
