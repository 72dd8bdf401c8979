/*
 * Checks how the player's profile and the level map start, change and are stored. Tests either
 * launch with an empty store or use launch_with() to put values there first, then move the game's
 * clock or call the managers and compare memory with the store. Much of it concerns time, since
 * stamina returns by a stored due time that must also hold while the game is closed. The last test
 * feeds the loader broken level files and expects the start to stop.
 */
#include "progress/Award_System.h"
#include "progress/GamePlayer.h"
#include "progress/MapManager.h"
#include "support/fixtures.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

using testing::HasSubstr;

class ProfileTest : public GameTest {
 protected:
  // A game that has run before and left these values.
  void launch_with(LocalStore::Values stored) {
    options.stored = std::move(stored);
    // Without this mark the launch would count as a first start, which sets up a new profile.
    options.stored["isOpened"] = true;
    launch();
  }
  GamePlayer& player() { return *world().player_manager; }
  MapManager& map() { return *world().map_manager; }
  std::int64_t now() { return game->engine().clock.now(); }
};

TEST_F(ProfileTest, AFirstStartSetsTheProfileUpAndALaterOneOnlyGivesAMissingBomb) {
  launch();
  EXPECT_EQ(player().getLife(), 5);
  EXPECT_EQ(store().get_integer("bubblegold"), 100);
  EXPECT_EQ(store().get_text("bubbletitle"), "无称号");
  EXPECT_EQ(store().get_text("tower10033"), "0:0");
  EXPECT_FALSE(store().values().contains("bubbleaddtime"));
  EXPECT_THAT(player().getItemCount().values, testing::ElementsAre(1, 0, 0, 0, 0, 0));
  EXPECT_THAT(player().getItemlevel().values, testing::Each(1));

  // Takes more than the 100 there are, and the balance stops at 0 instead of going negative.
  player().add_gold(-150);
  player().setItemAddCount(ItemId::bomb, -2);
  player().setItemAddCount(ItemId::ice, 2);
  // The record only rises, and a reward level does not count towards it: after 7, neither 5 nor
  // 10001 changes it.
  for (const int id : {7, 5, 10001}) player().set_towermax(id);
  launch();
  EXPECT_EQ(player().get_gold(), 0);
  EXPECT_THAT(player().getItemCount().values, testing::ElementsAre(1, 2, 0, 0, 0, 0));
  EXPECT_EQ(player().get_towermax(), 7);
}

TEST_F(ProfileTest, StaminaComesBackAPointEveryQuarterHour) {
  launch_to_map();
  player().uselife();
  // The second point spent, at 800 seconds, does not restart the quarter hour, so 100 seconds
  // remain.
  const auto due = now() + 900;
  game->move_clock(800);
  player().uselife();
  EXPECT_EQ(player().getlefttime(), 100);
  // 800 + 98 + 1 makes 899, one second short of the due time; the next second brings the point.
  game->move_clock(98);
  game->seconds(1);
  EXPECT_EQ(player().getLife(), 3);
  game->seconds(1);
  EXPECT_EQ(store().get_integer("bubblelife"), 4);
  EXPECT_EQ(store().get_integer("bubbleaddtime"), due + 900);

  // Adding 5 to 4 stops at the maximum of 5. Five of the six uses below then succeed, and the
  // sixth finds nothing and brings up the offer to buy.
  player().addLife(5);
  for (int i = 0; i < 6; ++i) player().uselife();
  EXPECT_EQ(player().getLife(), 0);
  EXPECT_EQ(logged("购买体力"), 1);
}

// The due time of the point that filled the stamina is long past when the next one is spent.
TEST_F(ProfileTest, AtFullStaminaTheNextPointTakesAFullQuarterHour) {
  launch_with({{"bubblelife", std::int64_t{4}}, {"bubbleaddtime", options.time + 10}});
  game->seconds(12);
  EXPECT_EQ(player().getLife(), 5);
  game->move_clock(793);
  player().uselife();
  // Carrying on from the old due time would leave only about 105 seconds here, as that time passed
  // some 795 seconds ago.
  EXPECT_EQ(player().getlefttime(), 900);
  EXPECT_EQ(store().get_integer("bubbleaddtime"), now() + 900);
}

TEST_F(ProfileTest, StaminaThatIsSetIsStoredOnlyAtALogout) {
  launch();
  player().setLife(2);
  // Until the logout the new value lives in memory only.
  EXPECT_EQ(store().get_integer("bubblelife"), 5);
  player().logout();
  EXPECT_EQ(store().get_integer("bubblelife"), 2);
}

TEST_F(ProfileTest, StaminaIsCaughtUpForTheTimeTheGameWasClosed) {
  struct Case {
    int overdue;
    int life;
    int due_moves_by;
  };
  // A point is due only once its time has passed, so 0 gives none and 1 gives one. At 1000 seconds
  // two are due, and the due time moves on by 2 * 900. At 2000 it would be three; they fill the
  // stamina to 5, and the due time stays put.
  for (const auto& [overdue, life, due_moves_by] :
       {Case{-50, 2, 0}, {0, 2, 0}, {1, 3, 900}, {1000, 4, 1800}, {2000, 5, 0}}) {
    const std::int64_t due = options.time - overdue;
    launch_with({{"bubblelife", std::int64_t{2}}, {"bubbleaddtime", due}});
    EXPECT_EQ(store().get_integer("bubblelife"), life) << overdue;
    EXPECT_EQ(store().get_integer("bubbleaddtime"), due + due_moves_by) << overdue;
  }
}

TEST_F(ProfileTest, StoredValuesOutOfRangeReadAsTheNearestValidOnes) {
  // The extremes of the integer range show that values are limited before any arithmetic could
  // overflow on them.
  launch_with({{"itemLevel2", std::int64_t{99}},
               {"itemLevel4", INT64_MIN},
               {"itemCount3", std::int64_t{-4}},
               {"bubblelife", std::int64_t{-3}},
               {"bubbleaddtime", INT64_MAX},
               {"bubblegold", INT64_MAX},
               {"towermax", INT64_MAX},
               {"tower1", "99999999999999999999999:9"},
               {"tower2", "1:x 40000:27"},
               {"tower3", "won"}});
  EXPECT_EQ(player().getItem_num(ItemId::ice), 10);
  EXPECT_EQ(player().getItem_num(ItemId::wave), 3);
  EXPECT_EQ(player().getItemcountbyId(ItemId::colour), 0);
  EXPECT_EQ(player().getLife(), 0);
  EXPECT_EQ(player().get_towermax(), 66);
  // The balance is already the largest integer, so the addition has to stop there and not wrap
  // round.
  player().add_gold(1);
  EXPECT_EQ(player().get_gold(), INT64_MAX);
  EXPECT_EQ(map().getTowerData_byId(1)->point, INT64_MAX);
  EXPECT_EQ(map().getTowerData_byId(2)->point, 40000);
  EXPECT_EQ(map().get_totalstat(), 3 + 2);
  EXPECT_FALSE(player().check_tower(3));
  game->seconds(5);
  world().ui_manager->show_window("shop");
  EXPECT_EQ(text("labelBox", 2), "LV:MAX");
  EXPECT_EQ(text("labelBox", 4), "泡泡向后推5行");
}

TEST_F(ProfileTest, TheBombAndTheIronBallWaverAtLevelsThreeAndFiveAndOtherLevelsActAsTheNearest) {
  launch();
  const std::vector<std::tuple<ItemId, int, std::set<int>>> cases{
      {ItemId::bomb, 3, {160, 240}}, {ItemId::bomb, 4, {240}}, {ItemId::iron, 5, {230, 270}},
      {ItemId::ice, 3, {6}},         {ItemId::ice, 0, {4}},    {ItemId::wave, 99, {13}}};
  for (const auto& [tool, level, strengths] : cases) {
    player().setItemlevelbyId(tool, level);
    std::set<int> drawn;
    // Some levels draw between two strengths, so one call could not show both; forty make it very
    // unlikely that either is missed.
    for (int i = 0; i < 40; ++i) drawn.insert(player().getItem_num(tool));
    EXPECT_EQ(drawn, strengths);
  }
}

TEST_F(ProfileTest, EachTitleIsTakenOnceAtItsStars) {
  launch();
  EXPECT_EQ(player().checkNewTitle(28), std::nullopt);
  EXPECT_EQ(player().check_title_startnums(29), "新手上路");
  EXPECT_EQ(player().checkNewTitle(29), "新手上路");
  // Nothing new between two titles: the one for 29 stars has been taken, and 57 do not reach the
  // next.
  EXPECT_EQ(player().checkNewTitle(57), std::nullopt);
  EXPECT_EQ(player().checkNewTitle(296), "无敌泡泡王");
  EXPECT_EQ(player().checkNewTitle(297), "最终boss");
  EXPECT_EQ(store().get_text("bubbletitle"), "最终boss");
}

TEST_F(ProfileTest, FirstWinsGiveTheToolsInTurn) {
  const std::map<int, std::optional<ItemId>> cases{
      {0, {}}, {10, ItemId::iron}, {11, ItemId::bomb}, {67, {}}, {10033, ItemId::colour}};
  for (const auto& [id, tool] : cases) EXPECT_EQ(Award_System::getAward_tools(id), tool) << id;
  // Two of these ids, 0 and 67, have no tool, but only one of them is reported as a mistake.
  EXPECT_EQ(logged("please check"), 1);
}

TEST_F(ProfileTest, EveryLevelStandsInExactlyOneChapter) {
  launch();
  // A multiset keeps repeats, so a level placed in two chapters would count 2. With the total of
  // 99, the loop below also rules out a chapter naming an unknown level.
  std::multiset<int> placed;
  for (const MapChapter& chapter : map().get_mapPoint()) {
    EXPECT_EQ(chapter.checkpoint, chapter.point.front() - 1);
    placed.insert(chapter.point.begin(), chapter.point.end());
  }
  EXPECT_EQ(placed.size(), 99u);
  for (const auto& [id, level] : map().battleCfgs) EXPECT_EQ(placed.count(id), 1u) << id;
  // The threshold itself earns the star: 39999 points give one star and 40000 give two.
  EXPECT_EQ(map().getBattleData_byId(22)->stars_for(39999), 1);
  EXPECT_EQ(map().getBattleData_byId(22)->stars_for(40000), 2);
}

TEST_F(ProfileTest, AMalformedLevelStopsTheStartWithItsFileAndTheReason) {
  std::string rows = R"("8........")";
  for (int i = 0; i < 12; ++i) rows += R"(, "1........")";
  const std::string sound = R"({"id": 5, "screenNum": 2, "winType": 1, "ballNum": [1, 2, 3, 4],
    "shootlist": [13], "boss": {"index": 1, "life": 2}, "scoreLevel": [1, 2, 3], "ballControl": [)" +
                            rows + "]}";
  // Each entry holds a piece of the sound text, its broken replacement and a word from the
  // expected reason. The id 4294967301 is 2^32 + 5 and would pass as 5 if it were cut to 32 bits.
  const std::vector<std::array<std::string, 3>> faults{
      {"8........", "8.......", "9 cells"},
      {"8........", "8...x....", "unknown mark"},
      {"8........", "B........", "key or boss"},
      {"3, 4]", "3, 3]", "ballNum"},
      {"2},", "2.5},", "fraction"},
      {"[13]", "[8]", "shootlist"},
      {"[1, 2, 3],", "[3, 2, 1],", "ascend"},
      {"screenNum", "screens", "screenNum"},
      {"]}", "]", "parse error"},
      {"\"id\": 5", "\"id\": 4294967301", "too large"},
      {"\"id\": 5", "\"id\": 4", "earlier file"}};
  for (const auto& [right, wrong, reason] : faults) {
    // Works on a copy of the sound text, so each start meets one fault only. Just the first match
    // is replaced, and the piece must occur in the text, or replace() would throw.
    write_asset("levels/05.json",
                std::string(sound).replace(sound.find(right), right.size(), wrong));
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                       HasSubstr("levels/05.json"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace qm
