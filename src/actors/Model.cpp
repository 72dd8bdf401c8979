/*
 * Keeps a root sprite that carries the frame animation in one child and an effect in another, so
 * that placing, mirroring or removing the root acts on both. The setters and play() test the root
 * first, because destroy() empties it.
 */
#include "actors/Model.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr double kFrameSeconds = 0.1;

}  // namespace

Model::Model(Assets& assets, std::string name)
    : frames_(assets, std::move(name)),
      m_up_effect_slot(std::make_shared<Effect>(assets, "effect5")) {
  m_up_effect_slot->set_parent(*m_real_sprite);
  m_up_effect_slot->set_position({0, 60});
  m_up_effect_slot->set_scale(0.7);
}

void Model::set_parent(Node* parent) {
  if (m_is_destroy()) return;
  if (!parent) return m_real_sprite->remove_from_parent();
  parent->add_child(m_real_sprite.get());
  cclog("{:!<24}", "");
}

void Model::set_position(Vec2 position) {
  if (!m_is_destroy()) m_real_sprite->set_position(position);
}

void Model::set_mrror(bool is_mirrored) {
  if (m_is_destroy()) return;
  m_real_sprite->set_scale({is_mirrored ? -1.0 : 1.0, m_real_sprite->scale().y});
}

void Model::play(const std::string& action, bool once, std::function<void()> done) {
  if (m_is_destroy()) return;
  std::optional<Action> ending;
  // A zero delay stands in for a missing function, so that playing once still has an ending to
  // pass on.
  if (once) ending = done ? call(std::move(done)) : delay(0);
  frames_.play(*m_main_model_slot, action, kFrameSeconds, std::move(ending));
}

}  // namespace qm
