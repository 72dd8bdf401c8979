#include "core/Effect.h"

#include <utility>

#include "core/ModelFrame.h"
#include "engine/actions/actions.h"

namespace qm {

void Effect::set_parent2(Node& parent, int depth) {
  if (!m_is_destroy()) parent.add_child(m_real_sprite, depth);
}

void Effect::set_position(Vec2 position) {
  if (!m_is_destroy()) m_real_sprite->set_position(position);
}

void Effect::set_scale(double scale) {
  if (!m_is_destroy()) m_real_sprite->set_scale(scale);
}

void Effect::play(const std::string& action, bool once, std::optional<double> rotation, bool keep) {
  if (m_is_destroy()) return;
  m_real_sprite->set_visible(true);
  if (!m_animations.contains(action)) {
    const auto frames = action_frames(assets_, m_model_name, action);
    if (!frames) return;
    m_animations[action] = {frames->empty() ? Frame{} : frames->front(),
                            animate(*frames, m_PlaySpeed)};
  }

  const auto& [first_frame, animation] = m_animations[action];
  m_real_sprite->stop(m_cur_action);
  m_real_sprite->set_frame(first_frame);  // or nothing would show until the next step
  if (rotation) m_real_sprite->set_rotation(*rotation);
  const auto finish = call([self = weak_from_this()] {
    if (const auto effect = self.lock()) effect->destroy();
  });
  m_cur_action = m_real_sprite->run(!once  ? repeat_forever(animation)
                                    : keep ? sequence(animation, set_shown(false))
                                           : sequence(animation, remove_self(), finish));
}

void Effect::playWithCall(const std::string& action, bool once, std::optional<double>,
                          std::function<void()> function) {
  if (m_is_destroy()) return;
  callback = std::move(function);
  play(action, once);
}

void Effect::destroy() {
  if (m_is_destroy()) return;
  std::exchange(m_real_sprite, nullptr)->remove_from_parent();
  if (const auto function = std::exchange(callback, nullptr)) function();
}

}  // namespace qm
