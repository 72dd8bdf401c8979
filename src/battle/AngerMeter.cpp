/*
 * Builds the meter's pictures once and afterwards only shows or hides them to suit the anger it is
 * given.
 */
#include "battle/AngerMeter.h"

#include "core/Effect.h"
#include "engine/base/log.h"

namespace qm {
namespace {

// The y of each bar from the lowest up, one for each entry of imgs; the spacing is uneven.
constexpr std::array<double, 7> kBarHeights{143, 161, 179, 197, 215, 238, 251};

}  // namespace

AngerMeter::AngerMeter(GameWorld& world, Node& parent) : world_(world) {
  Assets& assets = world.engine.assets;
  lubg = parent.add_child(assets.sprite("uiimages/fightUI/nubg.png", {675, 210}, 0.8), 1);
  maxfontbg = lubg->add_child(assets.sprite("uiimages/fightUI/max.png", {40, 170}, 0.7), 3);
  boxbg = lubg->add_child(assets.sprite("images/bomb.png", {37, 170}, 0.7));
  for (std::size_t i = 0; i < imgs.size(); ++i) {
    const auto picture = fmt::format("uiimages/fightUI/anger{}.png", i + 1);
    imgs[i] = parent.add_child(assets.sprite(picture, {675, kBarHeights[i]}, 0.8), 1);
  }
  show(0);
}

void AngerMeter::show(int anger) {
  const bool is_full = anger == kFull;
  boxbg->set_visible(!is_full);
  maxfontbg->set_visible(is_full);
  if (is_full) light_fire();
  // Null until the meter has first been full, as it is when the constructor shows 0.
  if (fireffsp) fireffsp->set_visible(is_full);
  // Whole-number division rounds down: anger 1 lights no bar, 5 lights 35 / 10 = 3, and 10 lights
  // all seven.
  const auto lit = anger * std::ssize(imgs) / kFull;
  for (int i = 0; i < std::ssize(imgs); ++i) imgs[i]->set_visible(i < lit);
}

void AngerMeter::light_fire() {
  if (!fireff) {
    fireff = world_.effect("angerfireff");
    fireff->set_parent2(*lubg->parent(), 40);
    fireff->set_position({680, 200});
    fireffsp = fireff->get_real_sprite();
  }
  fireff->play("angerfire", false, 0);
}

}  // namespace qm
