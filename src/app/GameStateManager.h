#pragma once

#include "core/GameWorld.h"
#include "core/timer.h"

namespace qm {

class AppMessages;
class ResourceManager;

// The start-up states, which lead from an empty scene to the first window, and the game tick with
// its connection watchdog, which nothing in the game starts.
class GameStateManager {
 public:
  GameStateManager(GameWorld& world, ResourceManager& resources, AppMessages& messages);

  void init(std::shared_ptr<Node> root_scene) { root_scene_ = std::move(root_scene); }
  const std::shared_ptr<Node>& get_game_root() const { return root_scene_; }

  // False for a name that is no state's. Entering a state may lead on to another.
  bool set_state(std::string_view name);
  std::optional<std::string_view> get_state() const { return state_; }

  // A tick that has been stopped does not start again.
  void start_game_tick();
  void stop_game_tick();
  void second_tick();
  void connect_check();
  void reset_connect_check_count() { seconds_unheard_ = 0; }
  int get_total_seconds() const { return total_seconds_; }
  double get_total_milliseconds() const { return total_elapsed_ * 1000; }

 private:
  void enter_update();
  void enter_loading();
  void enter_scene();
  void tick(double elapsed);

  GameWorld& world_;
  ResourceManager& resources_;
  AppMessages& messages_;
  const std::filesystem::path download_directory_;
  std::shared_ptr<Node> root_scene_;
  std::optional<std::string_view> state_;
  std::optional<timer> gameticktimer;
  int total_seconds_ = 0;
  double total_elapsed_ = 0;
  int seconds_unheard_ = 0;
};

}  // namespace qm
