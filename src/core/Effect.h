#pragma once

#include "core/ModelFrame.h"

namespace qm {

// A sprite that plays the actions of a frame-data file. It must be held by a shared_ptr. An effect
// that is playing may be let go of: its sprite plays on with its parent, but no callback runs.
class Effect : public std::enable_shared_from_this<Effect> {
 public:
  Effect(Assets& assets, std::string name) : frames_(assets, std::move(name)) {}
  virtual ~Effect() = default;

  // None once the effect is destroyed; from then on every call is ignored.
  const std::shared_ptr<Sprite>& get_real_sprite() const { return m_real_sprite; }
  const std::shared_ptr<Sprite>& get_main_model_slot() const { return m_real_sprite; }
  bool m_is_destroy() const { return !m_real_sprite; }

  void set_parent(Node& parent) { set_parent2(parent, 0); }
  void set_parent2(Node& parent, int depth);
  void set_position(Vec2 position);
  void set_scale(double scale);
  // An action that has been played before keeps its speed.
  void setPlaySpeed(double seconds_per_frame) { m_PlaySpeed = seconds_per_frame; }
  void setAnimationPlaySpeed(double seconds_per_frame) { setPlaySpeed(seconds_per_frame); }

  // Played once, the effect then destroys itself or, if it is to be kept, hides.
  void play(const std::string& action, bool once = false,
            std::optional<double> rotation = std::nullopt, bool keep = false);
  // The function runs when the effect is destroyed. The rotation is not used.
  void playWithCall(const std::string& action, bool once, std::optional<double> rotation,
                    std::function<void()> function);
  void destroy();

 private:
  FramePlayer frames_;
  std::shared_ptr<Sprite> m_real_sprite = std::make_shared<Sprite>();
  double m_PlaySpeed = 0.1;
  std::function<void()> callback;
};

}  // namespace qm
