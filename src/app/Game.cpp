/*
 * Assembles the game on one engine and sets it going. The constructor enters pointers to its own
 * members in the hub, makes the state manager, and starts it on an empty scene. The hub owns none
 * of these objects, so its pointers hold just as long as the Game does.
 */
#include "app/Game.h"

#include "engine/base/log.h"

namespace qm {

// Catches std::exception and what derives from it; anything else thrown passes through to the
// caller.
bool run_guarded(const std::function<void()>& function) try {
  function();
  return true;
} catch (const std::exception& error) {
  cclog("{:-<40}", "");
  log_error("ERROR: {}", error.what());
  log_call_stack();
  cclog("{:-<40}", "");
  return false;
}

bool is_sharing_on(const Settings& settings) {
  return settings.flag("SHARING", QUILLMARSH_SHARING);
}

Game::Game(Engine& engine) : engine_(engine) {
  // All that the start writes, every default at the first, waits for the disk once.
  const LocalStore::Batch defaults(engine_.store);
  fill_hub();
  state_manager_.emplace(world_, resource_manager_, messages_);
  engine_.store.set_text("rs_addr", "127.0.0.1");
  engine_.store.set_integer("rs_port", 8314);
  start();
}

// The scene goes first, and with it every action that could still call into the game.
Game::~Game() { engine_.stage.run_scene(nullptr); }

void Game::fill_hub() {
  world_.is_sharing_on = is_sharing_on(engine_.settings);
  world_.states = &states_;
  world_.layer_manager = &layer_manager_;
  world_.audio_manager = &audio_manager_;
  world_.ui_manager = &ui_manager_;
  world_.battle_controller = &battle_;
  world_.actors = &actors_;
  world_.older_ui_manager = &older_ui_manager_;
  world_.g_resource_mgr = &resource_mgr_;

  world_.game_listener = &listener_;
  world_.game_manager = &game_manager_;
  // An init called in this method can use only the hub pointers entered above it, so moving a line
  // changes what it finds.
  game_manager_.init();
  world_.game_KeypadMainLayer = &keypad_;
  keypad_.init();
  world_.player_manager = &player_;
  player_.init();
  world_.battle_manager = &battle_manager_;
  battle_manager_.init();
  world_.map_manager = &map_manager_;
  map_manager_.init();

  world_.http_manager = &http_manager_;
  world_.client_manager = &client_manager_;
  world_.g_name_mgr = &name_mgr_;
  world_.g_def_mgr = &def_mgr_;
  world_.g_entity_mgr = &entity_mgr_;
  world_.g_socket_mgr = &socket_mgr_;
  world_.g_socket_mgr2 = &socket_mgr2_;
}

void Game::start() {
  const auto root_scene = std::make_shared<Node>();
  engine_.stage.run_scene(root_scene);
  http_manager_.init();
  client_manager_.init();
  state_manager_->init(root_scene);
  // This one call runs through "update" and "loading" to "scene" before it returns, so the
  // managers and the root scene must be ready by now.
  state_manager_->set_state("update");
}

}  // namespace qm
