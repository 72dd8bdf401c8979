#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"

namespace qm {

class AudioManager;
class battle;
class BattleManager;
class Effect;
class GameListener;
class GameManager;
class GamePlayer;
class GameUIManager;
class KeypadMainLayer;
class LayerManager;
class MapManager;
class ResourceMgr;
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

  UIManager* older_ui_manager = nullptr;
  ResourceMgr* g_resource_mgr = nullptr;
};

}  // namespace qm
