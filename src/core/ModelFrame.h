#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

namespace qm {

class Assets;

// One entry of a frame-data file: a rectangle on one of its sheets.
struct ModelFrame {
  // From [sheet, x, y, width, height, offset x, offset y]. Throws nlohmann::json::exception.
  static ModelFrame read(const nlohmann::json& row);

  int sheet;  // from 1
  Rect rect;
  Vec2 offset;  // playing ignores it
};

// Cuts the frames of an action of "models/NAME.json" from their sheets, up to the first number that
// has no frame. Nothing when the file does not list the action.
std::optional<std::vector<Frame>> action_frames(Assets& assets, const std::string& name,
                                                const std::string& action);

}  // namespace qm
