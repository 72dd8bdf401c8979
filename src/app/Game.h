#pragma once

#include "actors/ActionWorld.h"
#include "app/AppMessages.h"
#include "app/GameStateManager.h"
#include "app/ResourceManager.h"
#include "battle/battle.h"
#include "core/AudioManager.h"
#include "core/GameListener.h"
#include "core/GameManager.h"
#include "core/GameWorld.h"
#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"
#include "core/States.h"
#include "kit/ResourceMgr.h"
#include "kit/UIManager.h"
#include "online/ClientMgr.h"
#include "online/DefMgr.h"
#include "online/EntityMgr.h"
#include "online/HttpMgr.h"
#include "online/NameMgr.h"
#include "online/SocketMgr.h"
#include "online/SocketMgr2.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "ui/GameUIManager.h"

namespace qm {

// Runs a function under the global error handler: what it throws goes to the log between two rules,
// with the call stack that led to the handler. Tells whether it ran to its end.
bool run_guarded(const std::function<void()>& function);

// The setting SHARING, whose default the build chooses.
bool is_sharing_on(const Settings& settings);

// The whole game on one engine. It owns the single objects, builds them in their fixed order and
// enters them in the hub.
class Game {
 public:
  // Returns with the loading window on screen. Throws std::runtime_error for malformed level data.
  explicit Game(Engine& engine);
  ~Game();

  GameWorld& world() { return world_; }
  GameStateManager& state_manager() { return *state_manager_; }
  ResourceManager& resource_manager() { return resource_manager_; }
  AppMessages& messages() { return messages_; }

 private:
  void fill_hub();
  void start();

  Engine& engine_;
  GameWorld world_{engine_};
  ResourceManager resource_manager_{world_};
  AppMessages messages_{world_};
  States states_{engine_.scheduler};
  LayerManager layer_manager_{listener_};  // only holds on to the listener, made below
  const LevelTable data_battleConfigs = load_levels(engine_.files);
  MapManager map_manager_{engine_.store, data_battleConfigs};
  ActionWorld actors_{world_};
  GameListener listener_;
  AudioManager audio_manager_{engine_.files, engine_.audio};
  GamePlayer player_{world_};
  GameManager game_manager_{engine_.store};
  BattleManager battle_manager_;
  battle battle_{world_};
  KeypadMainLayer keypad_;
  HttpMgr http_manager_{world_};
  ClientMgr client_manager_{world_};
  NameMgr name_mgr_{engine_};
  DefMgr def_mgr_{engine_.files};
  EntityMgr entity_mgr_{world_};
  SocketMgr socket_mgr_{world_};
  SocketMgr2 socket_mgr2_{world_};
  ResourceMgr resource_mgr_{engine_};
  UIManager older_ui_manager_{engine_.assets};
  GameUIManager ui_manager_{world_};
  std::optional<GameStateManager> state_manager_;  // made once the hub is filled
};

}  // namespace qm
