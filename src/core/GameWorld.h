#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace qm {

class AudioManager;
class battle;
class BattleManager;
class ClientMgr;
class DefMgr;
class Effect;
class EntityMgr;
class GameListener;
class GameManager;
class GamePlayer;
class GameUIManager;
class HttpMgr;
class KeypadMainLayer;
class LayerManager;
class MapManager;
class NameMgr;
class ResourceMgr;
class SocketMgr2;
class SocketMgr;
class States;
class UIManager;

// The hub through which the game's single objects reach each other. It owns none of them: `Game`
// builds them, sets these fields once at start-up, and keeps them for the whole run.
class GameWorld {
 public:
  explicit GameWorld(Engine& engine) : engine(engine) {}
  GameWorld(const GameWorld&) = delete;

  double game_time() const;
  std::shared_ptr<Effect> effect(std::string name) const;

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

  UIManager* older_ui_manager = nullptr;
  ResourceMgr* g_resource_mgr = nullptr;
};

}  // namespace qm
