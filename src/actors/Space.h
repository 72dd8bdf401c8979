#pragma once

#include <map>
#include <optional>

#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace qm {

class GameWorld;

// A large picture that is cut into the tiles "spaces/NAME/NAME_COLUMN_ROW.TYPE", rows from the top.
struct SpaceSetting {
  int chunkw;
  int chunkh;
  int spacecw;  // columns
  int spacech;  // rows
  int width;
  int height;
  std::string resname;
  std::string filetype;
  std::vector<std::string> entities{};
};

// Shows the tiles around the current camera's view, and holds no others.
class Space {
 public:
  Space(GameWorld& world, Node& parent, SpaceSetting setting);

  // Drops the tiles that are no longer wanted and, so that no frame takes long, loads one at most.
  void update();
  void destroy();

 private:
  std::vector<int> wanted_tiles() const;
  void load_tile(int key);

  GameWorld& world_;
  SpaceSetting m_setting;
  Owned<> m_space_sprite;
  std::map<int, Owned<>> m_chunks;  // by column × 1000 + row
  Vec2 m_cur_cam_center = kScreenCentre;
};

// Holds the current space and, while there is one, drives it, the camera and the monsters.
class SpaceManager {
 public:
  explicit SpaceManager(GameWorld& world) : world_(world) {}
  SpaceManager(const SpaceManager&) = delete;

  // Spaces are made under that node.
  void init(Node& root_node);
  // Every map is the same picture. The current camera, if any, is kept from looking past its edges.
  void set_space(int map_id);
  void on_player_change_map();
  void _update();

 private:
  void step();

  GameWorld& world_;
  std::weak_ptr<Node> root;
  std::optional<Space> current_space;
  Scheduler::Ticket stepping_;
};

}  // namespace qm
