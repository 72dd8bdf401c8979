/*
 * Leads the game from start-up to its first window and keeps its clock. Each start-up state enters
 * the next from its own enter method, so the calls nest and end in "scene". The tick, once
 * started, adds up elapsed time, offers the resource manager a collection, and counts seconds for
 * the connection check.
 */
#include "app/GameStateManager.h"

#include "app/AppMessages.h"
#include "app/ResourceManager.h"
#include "app/windows.h"
#include "core/LayerManager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

// Exact in binary, so that the ticks add up to whole seconds.
constexpr double kTickSeconds = 0.25;
constexpr int kMostSecondsUnheard = 70;

}  // namespace

GameStateManager::GameStateManager(GameWorld& world, ResourceManager& resources,
                                   AppMessages& messages)
    : world_(world),
      resources_(resources),
      messages_(messages),
      download_directory_(world.engine.createDownloadDir()) {}

bool GameStateManager::set_state(std::string_view name) {
  // No state does anything on being left.
  struct State {
    std::string_view name;
    void (GameStateManager::*enter)();
  };
  static constexpr std::array<State, 6> kStates{{
      {"update", &GameStateManager::enter_update},
      {"loading", &GameStateManager::enter_loading},
      {"login", nullptr},
      {"choose", nullptr},
      {"scene", &GameStateManager::enter_scene},
      {"combat", nullptr},
  }};

  const auto state = std::ranges::find(kStates, name, &State::name);
  if (state == kStates.end()) {
    cclog("GameStateManager has not this state:{}", name);
    return false;
  }
  // Set before entering, because the enter method may call set_state again: written afterwards,
  // "update" would overwrite "scene". The view is of the table's literal, so it outlives the
  // caller's name.
  state_ = state->name;
  if (state->enter) (this->*state->enter)();
  return true;
}

void GameStateManager::enter_update() { set_state("loading"); }

void GameStateManager::enter_loading() {
  world_.engine.files.addSearchPath(download_directory_, true);
  resources_.init_game();
  set_state("scene");
}

void GameStateManager::enter_scene() {
  world_.layer_manager->init(*root_scene_);
  world_.ui_manager->init(window_registry());
  // The key is looked up among the windows registered just above; it is not the state "loading".
  world_.ui_manager->show_window("loading");
}

void GameStateManager::start_game_tick() {
  if (gameticktimer) return;
  gameticktimer.emplace(world_.engine.scheduler);
  gameticktimer->start(kTickSeconds, [this](double elapsed) { tick(elapsed); });
}

void GameStateManager::stop_game_tick() {
  if (gameticktimer) gameticktimer->stop();
}

void GameStateManager::tick(double elapsed) {
  total_elapsed_ += elapsed;
  resources_.garbage_collection();
  // Counts one second at most per tick and catches up later: a first tick of 2.5 makes 1, and the
  // next, at 2.75, makes 2.
  if (total_elapsed_ - total_seconds_ >= 1) second_tick();
}

void GameStateManager::second_tick() {
  ++total_seconds_;
  connect_check();
}

void GameStateManager::connect_check() {
  // With no reset in between, the 71st call is the first to get past this line.
  if (++seconds_unheard_ <= kMostSecondsUnheard) return;
  cclog("连接已经断开！！！！");
  messages_.close_connect_message();
  stop_game_tick();
}

}  // namespace qm
