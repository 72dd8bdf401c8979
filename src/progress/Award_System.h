#pragma once

#include <optional>

#include "engine/base/log.h"
#include "progress/ItemId.h"
#include "progress/battleConfig.h"

namespace qm::Award_System {

// The tool that the first win of a level gives: the five in turn.
inline std::optional<ItemId> getAward_tools(int id) {
  if (is_level(id)) return kTools[(id % kRewardLevelBase - 1) % kTools.size()];
  if (id >= 1) cclog("please check Award_System.getAward_tools(_value)");
  return std::nullopt;
}

}  // namespace qm::Award_System
