#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace qm {

class Assets;

// One entry of a frame-data file: a rectangle on one of its sheets.
struct ModelFrame {
  // From [sheet, x, y, width, height, offset x, offset y]. Throws std::exception.
  static ModelFrame read(const nlohmann::json& row);

  int sheet;  // from 1
  Rect rect;
  Vec2 offset;  // playing ignores it
};

// Cuts the frames of an action of models/NAME.json from their sheets, up to the first number that
// has no frame. Nothing when the file does not list the action.
std::optional<std::vector<Frame>> action_frames(Assets& assets, const std::string& name,
                                                const std::string& action);

// Plays the actions of one frame-data file on a sprite, one at a time. It cuts each on its first
// play, which also fixes its speed.
class FramePlayer {
 public:
  FramePlayer(Assets& assets, std::string name) : assets_(assets), m_model_name(std::move(name)) {}

  // With an ending it plays once and then runs that; without one it loops. An action that the file
  // does not list gives false and leaves the one before running.
  bool play(Sprite& sprite, const std::string& action, double seconds_per_frame,
            std::optional<Action> ending);

 private:
  Assets& assets_;
  std::string m_model_name;
  std::map<std::string, std::pair<Frame, Action>> m_animations;  // each with its first frame
  Node::ActionHandle m_cur_action;
};

}  // namespace qm
