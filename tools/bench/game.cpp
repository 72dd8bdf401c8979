// The game's side of the benchmark: the real devices, but frames as fast as they come.
#include "app/Game.h"

#include <thread>

#include "app/Preloader.h"
#include "engine/host/DesktopEngine.h"
#include "measure.h"

namespace qm {
namespace {

// Takes the game through one fixed course and reports along the way. The order matters: win() ends
// the battle that fullest_level() has opened, and the peak memory comes last so that it covers the
// whole course.
class Bench {
 public:
  void run() {
    frame();
    report("first frame", 0);
    // Each pass overwrites last_frame_, so after the loop it holds the frame in which another
    // window took the place of "loading".
    while (top_window() == "loading") {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the preloader's time
      last_frame_ = frame();
    }
    report("opening map", last_frame_);
    fullest_level();
    win();
    open_windows();
    first_sounds();
    many_battles();
    report("peak memory", mebibytes("VmHWM"));
  }

 private:
  std::string top_window() const { return world_.ui_manager->stack().back(); }

  // Gives the milliseconds of a whole frame. The input runs inside the measured part, so work done
  // in it, such as opening a window, counts as well.
  double frame(const std::function<void()>& input = [] {}) {
    return milliseconds([&] {
      engine_.input([&](Stage&) { input(); });
      engine_.step();
      engine_.canvas.invalidate();
      engine_.present();
    });
  }

  void hide_all() {
    for (const auto& key : world_.ui_manager->stack()) world_.ui_manager->hide_window(key);
  }

  void enter(int id) {
    hide_all();
    shared_.battleId = id;
    world_.battle_controller->enter();
  }

  // Forces the outcome instead of playing for it; a battle must be running.
  void decide(Outcome outcome) {
    shared_.battle->setWin(outcome);
    shared_.battle->fall_over();
  }

  void fullest_level() {
    const auto bubbles = [](const auto& entry) {
      std::ptrdiff_t count = 0;
      for (const auto& row : entry.second.ballControl) {
        count += kColumns - std::ranges::count(row, BallFace::empty);
      }
      return count;
    };
    // Compares levels by their cells that are not empty; of equally full ones the first is taken.
    const int id = std::ranges::max_element(world_.map_manager->battleCfgs, {}, bubbles)->first;
    report("opening fight", frame([&] { enter(id); }));
    // Down to where it fills the screen.
    while (!shared_.isbegin || shared_.get_bottomLine() + shared_.battle->getfallyer_cy() > 448) {
      engine_.step();
    }
    DrawList list;
    engine_.stage.draw(list, 1);
    report("sprites", list.size() - 1);
    // Each figure is the median of 301 runs, during which the battle goes on. "frame" includes the
    // drawing and "step" does not, so the difference shows what drawing costs.
    report("frame", typical_milliseconds([&] { frame(); }));
    report("step", typical_milliseconds([&] { engine_.step(); }));
  }

  void win() {
    report("bubbles", shared_.gethitchlist().size());
    // The worst frame starts with the one that decides the battle. The frame after which the
    // battle is gone ends the loop before it is compared, and is reported on its own as "opening
    // win".
    double worst = frame([&] { decide(Outcome::won); });
    while (last_frame_ = frame(), shared_.battle) worst = std::max(worst, last_frame_);
    report("win", worst);
    report("opening win", last_frame_);
  }

  void open_windows() {
    enter(1);
    open("pause");
    report("opening lost", frame([&] { decide(Outcome::lost); }));
    world_.battle_controller->game_over();
    hide_all();
    world_.ui_manager->show_window("map");
    for (const char* key : {"mappoint", "buytools2", "newergift", "new", "tili", "shop", "title",
                            "newtitle", "awardaily", "set", "help", "about", "isexit"}) {
      open(key);
    }
  }

  // The worst of its first frames, since some windows fill themselves a little later.
  void open(const std::string& key) {
    double worst = frame([&] { world_.ui_manager->show_window(key); });
    for (int i = 0; i < 10; ++i) worst = std::max(worst, frame());
    report("opening " + key, worst);
    world_.ui_manager->hide_window(key);
  }

  void first_sounds() {
    double worst = 0;
    for (const char* sound : Preloader::kSounds) {
      worst = std::max(worst, frame([&] { world_.audio_manager->playEffect(sound); }));
    }
    report("first sound", worst);
  }

  void many_battles() {
    for (int count = 1; count <= 200; ++count) {
      // Goes round the main levels: the first battle is on level 2, and battle number
      // kLastMainLevel is on level 1.
      enter(1 + count % kLastMainLevel);
      // Shoots to a random side on every step, for at most 900 steps. Only steps 0, 300 and 600
      // are drawn, which keeps two hundred battles short.
      for (int i = 0; i < 900 && shared_.isWin == Outcome::playing; ++i) {
        engine_.stage.touch(TouchPhase::began, {360, 900});
        engine_.stage.touch(TouchPhase::ended, {engine_.random.real(0, 720), 900});
        i % 300 == 0 ? void(frame()) : engine_.step();
      }
      decide(Outcome::won);
      while (shared_.battle && shared_.isWin == Outcome::won) engine_.step();
      frame();
      // Readings after 10, 100 and 200 battles show whether memory goes on growing.
      if (count % 100 == 0 || count == 10) {
        report(fmt::format("memory after {} battles", count), mebibytes("VmRSS"));
      }
    }
  }

  // The order of these members is the order of construction: the game needs the engine, the
  // references need the game, and the preloader needs the world. Destruction runs the other way.
  DesktopEngine host_{"Quillmarsh"};
  Engine& engine_ = host_.engine();
  Game game_{engine_};
  GameWorld& world_ = game_.world();
  BattleManager& shared_ = *world_.battle_manager;
  Preloader preloader_{world_};
  double last_frame_ = 0;
};

}  // namespace
}  // namespace qm

int main() {
  // Set before Bench is built, since its members already start the engine and the game.
  qm::set_log_function([](qm::LogLevel, std::string_view) {});
  qm::Bench().run();
}
