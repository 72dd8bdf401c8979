#pragma once

#include "core/Effect.h"
#include "core/ModelFrame.h"

namespace qm {

// The picture of a frame-animated actor: a root that carries the animation and a slot for an effect
// above it. It leaves the screen with its last holder.
class Model {
 public:
  Model(Assets& assets, std::string name);

  // None once the model is destroyed; from then on every call is ignored.
  const std::shared_ptr<Sprite>& get_real_sprite() const { return m_real_sprite.get(); }
  bool m_is_destroy() const { return !m_real_sprite; }
  Sprite& get_main_model_slot() const { return *m_main_model_slot; }
  Effect& get_up_effect_slot() const { return *m_up_effect_slot; }

  // Leaving a parent ends the animation.
  void set_parent(Node* parent);
  void remove_sprite() { set_parent(nullptr); }
  void set_position(Vec2 position);
  void set_mrror(bool is_mirrored);

  // Played once, it stays on its last frame and calls the function.
  void play(const std::string& action, bool once = false, std::function<void()> done = nullptr);
  void destroy() { m_real_sprite.reset(); }

 private:
  FramePlayer frames_;
  Owned<Sprite> m_real_sprite = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> m_main_model_slot = m_real_sprite->add_child(std::make_shared<Sprite>());
  std::shared_ptr<Effect> m_up_effect_slot;
};

}  // namespace qm
