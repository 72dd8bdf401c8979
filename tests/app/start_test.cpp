/*
 * Starts the whole game and checks what surrounds play: states, saved values, file lookup, the
 * connection watchdog, texture collection, preloading and messages from the host. Two tests count
 * how often the game waits for the disk, because values written together are meant to cost a
 * single wait. One of them kills the game in a child process and reads its save from the parent.
 * The others launch in the test's own process and step the clock by frames or seconds.
 */
#include <csignal>
#include <fstream>

#include "app/Game.h"
#include "app/Preloader.h"
#include "support/DiskWaits.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using StartTest = GameTest;

TEST_F(StartTest, TheStatesLeadToTheLoadingWindow) {
  launch();
  GameStateManager& states = game->game().state_manager();
  EXPECT_EQ(windows(), Strings{"loading"});
  EXPECT_EQ(store().get_integer("rs_port"), 8314);
  // An unknown name is refused and logged, and the current state stays as it was.
  EXPECT_FALSE(states.set_state("nowhere"));
  EXPECT_EQ(logged("GameStateManager has not this state:nowhere"), 1);
  EXPECT_EQ(states.get_state(), "scene");
  EXPECT_TRUE(states.set_state("login"));
  EXPECT_EQ(states.get_state(), "login");
}

// A wait takes milliseconds, and a first start writes over a hundred values.
TEST_F(StartTest, AFirstStartWaitsForTheDiskNoLongerThanASingleWrite) {
  // The expected number comes from a second store that writes one value, so the test does not
  // depend on how many waits a single write takes.
  const DiskWaits waits;
  const TemporaryFolder yardstick;
  LocalStore single(yardstick.path());
  single.set_integer("gold", 1);
  launch();
  EXPECT_GT(store().values().size(), 100u);
  EXPECT_EQ(waits.of((save.path() / "save.db-wal").string()),
            waits.of((yardstick.path() / "save.db-wal").string()));
}

// The map's first show begins the daily award's run and marks its own first visit: fifteen values.
// A sudden end right after that frame finds them all on the disk.
TEST_F(StartTest, TheFrameThatFirstShowsTheMapWaitsForTheDiskOnceForAllThatItWrites) {
  // The statement runs in a child process, and the parent goes on once that has died. SIGKILL runs
  // no destructors, so whatever is in the save afterwards was written before the end.
  EXPECT_EXIT(
      {
        const DiskWaits waits;
        launch();
        int before = 0;
        while (windows() == Strings{"loading"}) {
          // Overwritten before each frame, so the difference after the loop belongs to the one
          // frame that replaced the loading window.
          before = waits.of("save.db-wal");
          game->frames(1);
        }
        const int waited = waits.of("save.db-wal") - before;
        if (waited != 1) {
          // Exiting normally does not match the expected signal, so a wrong number of waits fails
          // the parent's check and this text says why.
          fmt::print(stderr, "the frame waited {} times\n", waited);
          std::exit(EXIT_FAILURE);
        }
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");
  const LocalStore saved(save.path());
  EXPECT_TRUE(saved.get_bool("firstOpened"));
  EXPECT_EQ(saved.get_integer("awardDaily_1"), 20260310);
  for (int day = 1; day <= 7; ++day) {
    EXPECT_TRUE(saved.values().contains(fmt::format("awardDaily_{}_isOpend", day))) << day;
  }
}

TEST_F(StartTest, ADownloadedFileGoesBeforeTheGamesOwn) {
  launch();
  // The stream is a temporary and closes at the end of the statement, so the text is on file
  // before it is read.
  std::ofstream(save.path() / "download" / "map.jpg") << "newer";
  EXPECT_EQ(game->engine().files.read("map.jpg"), "newer");
}

TEST_F(StartTest, TheWatchdogBarksAtTheSeventyFirstSecondAndStopsForGood) {
  launch();
  GameStateManager& states = game->game().state_manager();
  states.start_game_tick();
  game->seconds(10);
  // The 71 seconds count from this reset, not from the start of the tick: 70 stay silent and one
  // more brings the message.
  states.reset_connect_check_count();
  game->seconds(70);
  EXPECT_EQ(game->messages(), Strings{});
  game->seconds(1);
  EXPECT_EQ(game->messages(), Strings{"connect fail!: connect fail!"});
  states.start_game_tick();
  game->seconds(5);
  // The total is 10 + 70 + 1. It ignores the reset, and the second start adds nothing to it.
  EXPECT_EQ(states.get_total_seconds(), 81);
  EXPECT_EQ(states.get_total_milliseconds(), 81000);
}

TEST_F(StartTest, ACollectionDropsOnlyTheTexturesThatNothingShows) {
  launch();
  Assets& assets = game->engine().assets;
  // Holding the sprite keeps its texture in use, while the second picture is loaded without
  // anything showing it.
  const auto shown = assets.sprite("images/1.png");
  assets.texture("images/2.png");
  // Without the dirty mark a collection does nothing, so even the unused texture survives this
  // one.
  game->game().resource_manager().garbage_collection();
  EXPECT_TRUE(assets.has_texture("images/2.png"));
  game->game().resource_manager().set_resource_dirty();
  game->game().resource_manager().garbage_collection();
  EXPECT_TRUE(assets.has_texture("images/1.png"));
  EXPECT_FALSE(assets.has_texture("images/2.png"));
}

TEST_F(StartTest, ThePreloaderFindsAllThatItNames) {
  launch();
  const Preloader preloader(world());
  while (!preloader.is_done()) game->frames(1);
  // A lower bound on the bytes loaded, so that a preloader that finishes without loading much does
  // not pass.
  EXPECT_GT(game->engine().canvas.loaded_bytes(), 20'000'000u);
}

TEST_F(StartTest, TheHostsMessagesChangeNothingAndADebuggersTextIsOnlyLogged) {
  launch_to_map();
  const auto stored = store().values();
  AppMessages& host = game->game().messages();
  // Calls the five host messages in turn through pointers to members; windows and stored values
  // are compared once, after all of them.
  for (const auto message :
       {&AppMessages::OnUpdateBegin, &AppMessages::OnUpdateProgress, &AppMessages::OnUpdateEnd,
        &AppMessages::OnEnterBackground, &AppMessages::OnEnterForeground}) {
    (host.*message)();
  }
  host.OnRemoteDebugger("@quit() {}");
  EXPECT_EQ(logged(">@quit() {}"), 1);
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(store().values(), stored);
}

// An exception inside the guarded call comes back as false instead of leaving it, and its text is
// logged between two rules of 40 dashes.
TEST_F(StartTest, TheErrorHandlerFramesTheMessageWithRules) {
  EXPECT_FALSE(run_guarded([] { throw std::runtime_error("broken"); }));
  EXPECT_TRUE(take_error("ERROR: broken"));
  EXPECT_EQ(log.lines.front(), std::string(40, '-'));
  EXPECT_EQ(log.lines.back(), std::string(40, '-'));
}

}  // namespace
}  // namespace qm
