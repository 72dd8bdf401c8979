/*
 * Drives the whole game through its text console and checks the JSON it answers with. A test
 * launches a game, sends lines such as "frames 200" or "store", and reads fields of the last
 * answer. Launching again within a test keeps the save folder, so what the earlier game stored
 * carries over.
 */
#include "drive/Console.h"

#include <nlohmann/json.hpp>

#include "support/fixtures.h"

namespace qm {
namespace {

class ConsoleTest : public GameTest {
 protected:
  void launch_with(Strings arguments) {
    arguments.insert(arguments.end(), {"--data", save.path()});
    // emplace destroys the old game before it builds the new one, which matters because a save can
    // be open only once at a time.
    game.emplace(read_options(arguments));
  }
  // Gives the last answer.
  nlohmann::json run(const Strings& lines) {
    nlohmann::json answer;
    // Each line gets a new Console, so whatever must last from one line to the next lives in the
    // game or the log.
    for (const auto& line : lines) answer = nlohmann::json::parse(Console(*game, log).answer(line));
    return answer;
  }
};

TEST_F(ConsoleTest, ALaterStartOnTheSameSaveCatchesStaminaUp) {
  launch_with({"--time", "1000000"});
  EXPECT_EQ(run({"frames 198", "look"})["windows"], Strings{"map"});
  run({"level 1", "frames 200", "tap pause", "tap chongwanItem"});
  run({"frames 200", "tap pause", "tap chongwanItem"});
  EXPECT_EQ(run({"store"})["bubblelife"], 3);

  // The clock stands 1000 seconds after the first start, enough to raise bubblelife from 3 to 4.
  // The 900 seconds added below raise it to 5.
  launch_with({"--time", "1001000", "--set", "bubblegold=7"});
  const auto stored = run({"store"});
  EXPECT_EQ(stored["bubblelife"], 4);
  EXPECT_EQ(stored["bubblegold"], 7);
  EXPECT_EQ(stored["isOpened"], true);
  EXPECT_EQ(run({"clock 900", "frames 60", "store"})["bubblelife"], 5);
}

TEST_F(ConsoleTest, TheSameSeedAndTouchesGiveTheSameBattle) {
  const auto play = [&](const char* seed) {
    launch_with({"--seed", seed});
    EXPECT_TRUE(run({"battle"})["battle"].is_null());
    run({"level 30", "frames 500"});
    for (int i = 0; i < 14; ++i) run({"down 100 700", "move 2 3", "up 300.5 700", "frames 40"});
    return run({"battle"})["battle"];
  };
  const auto first = play("7");
  EXPECT_EQ(first["level"], 30);
  EXPECT_THAT(run({"heard"})["sounds"].get<Strings>(), testing::Contains("sounds/shoot.mp3"));
  // Asking empties the list, so a second question with no frames in between gets nothing.
  EXPECT_EQ(run({"heard"})["sounds"], Strings{});
  // Has to hold even though this launch starts from the save that the first one left.
  EXPECT_EQ(play("7"), first);
  EXPECT_NE(play("8"), first);
}

TEST_F(ConsoleTest, WhatCannotBeCarriedOutIsAnsweredWithAnError) {
  launch_with({});
  // The byte \xff is not valid UTF-8, yet the answer must still parse as JSON. Common number
  // parsers accept "nan", so it needs refusing in its own right.
  for (const char* line :
       {"", "dance", "frames", "frames -1", "frames 1.5", "tap nan 4", "tap none", "show none",
        "level 67", "record 0", "shot /no/such/folder.png", "\xff"}) {
    EXPECT_TRUE(run({line}).contains("error")) << line;
  }
  EXPECT_EQ(run({"record 10025"}).size(), 8u);
  EXPECT_THROW(launch_with({"--set", "gold=[1]"}), std::runtime_error);
  // launch_with appends its own options, so --seed is followed by "--data" here, which is no
  // number.
  EXPECT_THROW(launch_with({"--seed"}), std::runtime_error);
}

}  // namespace
}  // namespace qm
