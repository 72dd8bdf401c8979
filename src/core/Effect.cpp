/*
 * Wraps a sprite whose presence is the sign that the effect is alive. Playing hands the frames an
 * optional ending, which hides the sprite or destroys the effect.
 */
#include "core/Effect.h"

#include <utility>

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
  // A weak pointer, so that a running animation does not keep the effect alive.
  const auto finish = call([self = weak_from_this()] {
    if (const auto effect = self.lock()) effect->destroy();
  });
  std::optional<Action> ending;
  if (once) ending = keep ? set_shown(false) : sequence(remove_self(), finish);
  if (!frames_.play(*m_real_sprite, action, m_PlaySpeed, std::move(ending))) return;
  if (rotation) m_real_sprite->set_rotation(*rotation);
}

void Effect::playWithCall(const std::string& action, bool once, std::optional<double>,
                          std::function<void()> function) {
  if (m_is_destroy()) return;
  // Set before play, and it replaces a function still waiting, which then never runs.
  callback = std::move(function);
  play(action, once);
}

void Effect::destroy() {
  if (m_is_destroy()) return;
  // The sprite is let go first, so a destroy from within the callback returns at once and the
  // function runs only once.
  std::exchange(m_real_sprite, nullptr)->remove_from_parent();
  if (const auto function = std::exchange(callback, nullptr)) function();
}

}  // namespace qm
