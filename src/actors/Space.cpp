/*
 * Draws a tiled map around the camera and drives the world's frame. The scheduled step() moves the
 * camera first, passes its view position to the layers, then lets the space work out which tiles
 * that view needs, and updates the entities last. Nothing of this runs until set_space() has made
 * a space, and that needs the root given to init(). A new space starts without tiles and fills up
 * by one a step at most.
 */
#include "actors/Space.h"

#include "actors/ActionWorld.h"
#include "actors/MobileCreature.h"
#include "core/GameWorld.h"
#include "core/LayerManager.h"

namespace qm {
namespace {

constexpr int kKeysPerColumn = 1000;

SpaceSetting town() {
  // The grid spans 25 × 256 = 6400 by 24 × 256 = 6144, a little more than width and height; the
  // camera is limited by the latter.
  return {.chunkw = 256,
          .chunkh = 256,
          .spacecw = 25,
          .spacech = 24,
          .width = 6241,
          .height = 6000,
          .resname = "zhucheng",
          .filetype = "jpg"};
}

}  // namespace

Space::Space(GameWorld& world, Node& parent, SpaceSetting setting)
    : world_(world),
      m_setting(std::move(setting)),
      m_space_sprite(parent.add_child(std::make_shared<Layer>())) {}

void Space::update() {
  const auto camera = world_.camera();
  if (!camera || !m_space_sprite) return;
  m_cur_cam_center = camera->get_view_position();

  const auto wanted = wanted_tiles();
  // The search is binary, so wanted_tiles() must return its keys in ascending order.
  std::erase_if(m_chunks,
                [&](const auto& tile) { return !std::ranges::binary_search(wanted, tile.first); });
  const auto missing =
      std::ranges::find_if(wanted, [&](int key) { return !m_chunks.contains(key); });
  if (missing != wanted.end()) load_tile(*missing);
}

void Space::destroy() {
  m_chunks.clear();
  m_space_sprite.reset();
}

// In the order of their keys: those in view, one more column to the right and one more row above.
std::vector<int> Space::wanted_tiles() const {
  const Vec2 bottom_left = m_cur_cam_center - kScreenCentre;
  const auto column_at = [this](double x) { return static_cast<int>(x / m_setting.chunkw); };
  // World y goes up from the bottom while rows count down from the top: y = 300 gives 24 - 1.17 =
  // 22.83, so row 22, whose tile spans y 256 to 512. At y = 0 it gives 24, one past the last row,
  // hence the clamp below.
  const auto row_at = [this](double y) {
    return static_cast<int>(m_setting.spacech - y / m_setting.chunkh);
  };
  const int left = std::max(column_at(bottom_left.x), 0);
  const int right =
      std::min(column_at(bottom_left.x + kScreenSize.width) + 1, m_setting.spacecw - 1);
  const int top = std::max(row_at(bottom_left.y + kScreenSize.height) - 1, 0);
  const int bottom = std::min(row_at(bottom_left.y), m_setting.spacech - 1);

  std::vector<int> keys;
  for (int column = left; column <= right; ++column) {
    for (int row = top; row <= bottom; ++row) keys.push_back(column * kKeysPerColumn + row);
  }
  return keys;
}

void Space::load_tile(int key) {
  // Undoes the key: 3007 is column 3, row 7. Rows must stay below 1000, or two tiles would share a
  // key.
  const int column = key / kKeysPerColumn;
  const int row = key % kKeysPerColumn;
  const std::string picture =
      fmt::format("spaces/{0}/{0}_{1}_{2}.{3}", m_setting.resname, column, row, m_setting.filetype);
  const Vec2 centre{(column + 0.5) * m_setting.chunkw,
                    (m_setting.spacech - row - 0.5) * m_setting.chunkh};
  Assets& assets = world_.engine.assets;
  m_chunks.emplace(key, m_space_sprite->add_child(assets.sprite(picture, centre)));
  assets.remove_texture(picture);  // or the cache would come to hold the whole map
}

void SpaceManager::init(Node& root_node) {
  root = root_node.shared_from_this();
  stepping_ = world_.engine.scheduler.every(0, [this](double) { step(); });
}

void SpaceManager::set_space(int) {
  const auto parent = root.lock();
  if (!parent) return log_error("SpaceManager has no root to put a space under");
  const SpaceSetting setting = town();
  current_space.emplace(world_, *parent, setting);
  if (const auto camera = world_.camera()) {
    const auto [x, y] = kScreenCentre;
    camera->set_min_max_xy(x, y, setting.width - x, setting.height - y);
  }
}

void SpaceManager::on_player_change_map() {
  const auto player = std::dynamic_pointer_cast<Avatar>(world_.player());
  set_space(player ? player->map_id : 0);
}

void SpaceManager::_update() {
  if (current_space) current_space->update();
}

void SpaceManager::step() {
  if (!current_space) return;
  if (const auto camera = world_.camera()) {
    camera->update();
    world_.layer_manager->update(camera->get_view_position());
  }
  _update();
  world_.actors->entity_manager.update();
}

}  // namespace qm
