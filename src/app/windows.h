#pragma once

#include "ui/GameUIManager.h"

namespace qm {

// Every window that can be shown by key.
GameUIManager::Registry window_registry();

}  // namespace qm
