#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace qm {

class ActionWorld;
class Armature;
class AudioManager;
class battle;
class BattleManager;
class Camera;
class ClientMgr;
class DefMgr;
class Effect;
class Entity;
class EntityMgr;
class FireBall;
class GameListener;
class GameManager;
class GamePlayer;
class GameUIManager;
class HttpMgr;
class KeypadMainLayer;
class LayerManager;
class MapManager;
class Model;
class NameMgr;
class ResourceMgr;
class SocketMgr2;
class SocketMgr;
class SpawnParams;
class States;
class UIManager;

// The hub through which the game's single objects reach each other. It owns none of them: `Game`
// builds them, sets these fields once at start-up, and keeps them for the whole run.
class GameWorld {
 public:
  using Entity = qm::Entity;
  using Armature = qm::Armature;
  template <typename Kind>
  using ById = std::map<int, std::shared_ptr<Kind>>;

  explicit GameWorld(Engine& engine) : engine(engine) {}
  GameWorld(const GameWorld&) = delete;

  double game_time() const;
  std::shared_ptr<Effect> effect(std::string name) const;

  // These lead to the action-game framework, whose library defines them. An unknown type gives no
  // id. Given an actor or a camera, player() and camera() make it the current one.
  std::optional<int> create_entity(const std::string& type, const SpawnParams& params);
  void destroy_entity(int id);
  void destroy_allentity();
  const ById<Entity>& entities() const;
  std::shared_ptr<Entity> player(std::shared_ptr<Entity> actor = nullptr);
  std::optional<int> create_armature(const std::string& type, const SpawnParams& params);
  void destroy_armature(int id);
  const ById<Armature>& armatures() const;
  std::shared_ptr<Camera> create_camera() const;
  std::shared_ptr<Camera> camera(std::shared_ptr<Camera> current = nullptr);
  std::shared_ptr<Model> model(std::string name) const;
  std::shared_ptr<FireBall> fireball(std::string name);

  Engine& engine;
  bool is_sharing_on = false;  // the share buttons are offered

  States* states = nullptr;
  LayerManager* layer_manager = nullptr;
  AudioManager* audio_manager = nullptr;
  GameUIManager* ui_manager = nullptr;
  battle* battle_controller = nullptr;  // also while no battle runs

  GameListener* game_listener = nullptr;
  GameManager* game_manager = nullptr;
  KeypadMainLayer* game_KeypadMainLayer = nullptr;
  GamePlayer* player_manager = nullptr;
  BattleManager* battle_manager = nullptr;
  MapManager* map_manager = nullptr;

  // The online services, which no screen starts.
  HttpMgr* http_manager = nullptr;
  ClientMgr* client_manager = nullptr;
  NameMgr* g_name_mgr = nullptr;
  DefMgr* g_def_mgr = nullptr;
  EntityMgr* g_entity_mgr = nullptr;
  SocketMgr* g_socket_mgr = nullptr;
  SocketMgr2* g_socket_mgr2 = nullptr;

  ActionWorld* actors = nullptr;
  UIManager* older_ui_manager = nullptr;
  ResourceMgr* g_resource_mgr = nullptr;
};

// The point of the world that the current camera shows there, rounded up. Without a camera the
// world lies as the screen does. Defined with the actors.
Vec2 win_xy_2_position(const GameWorld& world, Vec2 screen);

}  // namespace qm
