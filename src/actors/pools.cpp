/*
 * Lends hidden nodes from fixed pools for shots, balls and damage labels. An item leaves its slot
 * in get_useable_item, launch places it and runs its flight, and the end of the flight puts it
 * back in a free slot. The first request builds the pool, and a request that finds no free item is
 * dropped without an error.
 */
#include "actors/pools.h"

#include <fmt/printf.h>

#include <utility>

#include "actors/ActionWorld.h"
#include "actors/gameutils.h"
#include "core/GameWorld.h"
#include "core/LayerManager.h"
#include "engine/actions/actions.h"
#include "engine/text/Label.h"

namespace qm {
namespace {

// Where shots leave and reach an actor, from its feet.
constexpr Vec2 kChest{0, 60};

auto picture(const char* name) {
  return [name](Assets& assets) { return assets.sprite(name); };
}

}  // namespace

void ItemPool::init_pool() {
  if (std::exchange(has_inited, true)) return;
  for (auto& slot : slots_) {
    slot = world_.layer_manager->get_layer_effect().add_child(make_(world_.engine.assets));
    slot->set_visible(false);
    items_.emplace_back(slot);
  }
}

// An emptied slot marks an item as lent. Only launch gives items back, so one taken directly from
// here keeps its slot empty.
std::shared_ptr<Node> ItemPool::get_useable_item() {
  init_pool();
  for (auto& slot : slots_) {
    if (slot) return std::exchange(slot, nullptr);
  }
  return nullptr;
}

std::shared_ptr<Node> ItemPool::launch(Vec2 from, Action flight, std::function<void()> landed) {
  const auto item = get_useable_item();
  if (!item) return nullptr;
  item->set_position(from);
  // The item is still hidden, so the flight itself must show it. The callback holds it weakly, or
  // the node would own an action that owns the node. It is taken back before landed runs, so
  // landed can launch it again.
  item->run(sequence(std::move(flight), call([this, item = weak(item), landed] {
                       take_back(item.lock());
                       if (landed) landed();
                     })));
  return item;
}

// Needs an empty slot, which each lent item has left behind, though not necessarily the same one.
void ItemPool::take_back(std::shared_ptr<Node> item) {
  item->set_visible(false);
  *std::ranges::find(slots_, std::shared_ptr<Node>()) = std::move(item);
}

ShotPool::ShotPool(GameWorld& world, const Kind& kind)
    : ItemPool(world, 20, picture(kind.picture)), kind_(kind) {}

void ShotPool::flyto(Vec2 from, Vec2 to, double speed, bool turns) {
  if (!kind_.is_arrow && speed <= 0) return;
  // The arrow picture points left and turns clockwise: a flight to the right needs 180 degrees,
  // one straight up 90, one to the left 0.
  const double heading = kind_.is_arrow ? 180 - to_degrees(gameutils::get_radian(from, to)) : 0;
  launch(from, sequence(turns ? rotate_to(0, heading) : delay(0), set_shown(true),
                        move_to(kind_.is_arrow ? 1 : 1 / speed, to)));
}

void ShotPool::play_fly_item(Entity& caster, Vec2 aim, double speed) {
  const Vec2 origin = caster.get_position() + kChest;
  flyto(origin, aim, speed, kind_.is_arrow);
  // The middle shot goes first and the outermost last, so a pool that runs short loses the edges
  // of the fan. Two to a side at 10 degrees gives 10, -10, 20, -20.
  for (int outward = 1; outward <= kind_.fan_side; ++outward) {
    for (const int offset : {outward, -outward}) {
      flyto(origin, gameutils::get_angle_pos(origin, aim, offset * kind_.fan_step), speed,
            kind_.is_arrow);
    }
  }
}

FlyItemManager::FlyItemManager(GameWorld& world)
    : ItemPool(world, 10, picture("images/ball.png")) {}

void FlyItemManager::play_fly_item(Entity& from, Entity& to, double wait_seconds) {
  // The ball flies to where the target stands now, but the label appears where it stands on
  // landing. The captured pointer keeps the target alive until then.
  launch(from.get_position() + kChest,
         sequence(delay(wait_seconds), set_shown(true), move_to(0.2, to.get_position() + kChest)),
         [this, target = to.shared_from_this()] {
           world_.actors->pop_damage_manager.play_damage(target->get_position() + kOverhead, 100);
         });
}

PopDamageManager::PopDamageManager(GameWorld& world)
    : ItemPool(world, 10, [](Assets& assets) {
        return std::make_shared<Label>(assets.bitmap_font("fonts/shibai.fnt"), "-150");
      }) {}

void PopDamageManager::play_damage(Vec2 place, int value) {
  const auto label = launch(place, sequence(set_shown(true), move_by(0.4, {0, 60})));
  if (label) static_cast<Label&>(*label).set_text(fmt::sprintf("HP-%d", value));
}

}  // namespace qm
