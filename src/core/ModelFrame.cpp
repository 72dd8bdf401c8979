/*
 * Turns the frame numbers that a JSON file lists for an action into textured frames, and runs them
 * on a sprite. For an action it has not played yet, play calls action_frames, which reads each row
 * with ModelFrame::read. The result stays in m_animations, but a failure is not kept there, so the
 * next play tries again.
 */
#include "core/ModelFrame.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/actions/actions.h"
#include "engine/base/json_values.h"
#include "engine/base/log.h"

namespace qm {

ModelFrame ModelFrame::read(const nlohmann::json& row) {
  const Rect rect{row.at(1), row.at(2), row.at(3), row.at(4)};
  // The checked reads above have thrown if the row has fewer than five elements, so begin() + 5 is
  // within range here.
  check_sides("the rectangle", nlohmann::json(row.begin() + 1, row.begin() + 5).dump(),
              {rect.x, rect.y, rect.width, rect.height});
  return {whole_number<int>(row.at(0), "the sheet number"), rect, {row.at(5), row.at(6)}};
}

std::optional<std::vector<Frame>> action_frames(Assets& assets, const std::string& name,
                                                const std::string& action) try {
  const auto data = assets.json("models/" + name + ".json");
  if (!data || !data->contains("action_map") || !data->at("action_map").contains(action)) {
    return std::nullopt;
  }
  const auto& rows = data->at("frames");
  std::vector<Frame> frames;
  for (const auto& written : data->at("action_map").at(action)) {
    const int number = whole_number<int>(written, "the frame number");
    // With 10 rows, 0 or 11 ends the action, and the frames before it are kept.
    if (number < 1 || number > std::ssize(rows)) break;
    const ModelFrame frame = ModelFrame::read(rows.at(number - 1));
    frames.push_back(
        {assets.texture(fmt::format("models/{}_{}.png", name, frame.sheet)), frame.rect});
  }
  return frames;
} catch (const std::exception& error) {
  // Catches what the whole body throws, so a malformed row gives the same result as an unlisted
  // action.
  log_error("models/{}.json: {}", name, error.what());
  return std::nullopt;
}

bool FramePlayer::play(Sprite& sprite, const std::string& action, double seconds_per_frame,
                       std::optional<Action> ending) {
  if (!m_animations.contains(action)) {
    const auto frames = action_frames(assets_, m_model_name, action);
    if (!frames) return false;
    // front() on an empty vector is undefined, so an action without frames gets an empty Frame.
    m_animations[action] = {frames->empty() ? Frame{} : frames->front(),
                            animate(*frames, seconds_per_frame)};
  }

  const auto& [first_frame, animation] = m_animations[action];
  // The old action must stop first, or both would go on changing the sprite's frame.
  sprite.stop(m_cur_action);
  sprite.set_frame(first_frame);  // or nothing would show until the next step
  m_cur_action = sprite.run(ending ? sequence(animation, *ending) : repeat_forever(animation));
  return true;
}

}  // namespace qm
