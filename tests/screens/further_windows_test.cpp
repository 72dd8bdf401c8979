/*
 * Exercises windows that have to be opened by hand, either by showing their key over a launched
 * game or by putting them in another window's place. For the second way launch_with() gives the
 * world another window manager, whose registry holds the tested window under the chosen key, and
 * the fixture's destructor puts the first one back. The tests then tap widgets by name and compare
 * the open windows, the gold and the tool counts.
 */
#include <nlohmann/json.hpp>

#include "ScreensTest.h"
#include "app/windows.h"
#include "battle/battle.h"
#include "screens/DlgPresented.h"
#include "screens/FightUI.h"
#include "screens/IsBuyAllTools.h"
#include "screens/LevelStart.h"
#include "screens/NewMap.h"
#include "screens/buyTools.h"
#include "screens/small_mappoint.h"

namespace qm {
namespace {

using Counts = std::vector<std::int64_t>;

// The windows that no screen opens.
class FurtherWindowsTest : public ScreensTest {
 protected:
  // own_manager_ is destroyed after this body but before the base fixture, so the world must get
  // the game's manager back here or it would be left pointing at a dead one.
  ~FurtherWindowsTest() override {
    if (own_manager_) world().ui_manager = games_manager_;
  }

  GameUIManager& ui() { return *world().ui_manager; }

  // Starts the game with a window that has no key under the one that its buttons hide, and shows
  // it.
  template <typename Window>
  Window& launch_with(const std::string& key) {
    launch();
    ui().hide_window("loading");
    auto registry = window_registry();
    registry[key] = Dlgbase::create<Window>;
    // exchange() returns the game's manager while the world already points at the new one. Call
    // this once a test: a second call would keep the wrong pointer for the destructor.
    games_manager_ = std::exchange(world().ui_manager, &own_manager_.emplace(world()));
    ui().init(registry);
    player().check_localData();
    ui().show_window(key);
    return *ui().find_window<Window>(key);
  }

  LevelStart& open_level_start(int type, int id) {
    ui().show_window("buytools");
    LevelStart& dialog = *ui().find_window<LevelStart>("buytools");
    dialog.set_show_type(type, id, [this] { ++starts; });
    return dialog;
  }

  // By the tools' numbers. Every start gives a bomb.
  Counts counts() {
    const auto& values = player().getItemCount().values;
    return {values.begin(), values.end()};
  }

  int starts = 0;

 private:
  GameUIManager* games_manager_ = nullptr;
  std::optional<GameUIManager> own_manager_;
};

TEST_F(FurtherWindowsTest, LevelStartShowsTheLevelItWasGiven) {
  saved_progress(12, 2);
  launch_to_map();
  EXPECT_EQ(open_level_start(1, 12).get_tools_index(), ItemId::ice);
  EXPECT_EQ(text("Label_level"), "12");
  EXPECT_EQ(text("Lable_score_count"), "20000");
  EXPECT_TRUE(is_selected("start_2") && !is_selected("start_3"));
  EXPECT_TRUE(shows("Label_1") && !game->find("Label_1")->text().empty());
  draw();

  const auto is_on = [&](const char* name) {
    return ui().find_window("buytools")->view->find(name)->is_visible();
  };
  // Goes through every configured level. Ids above 10000 have the award title in place of a
  // number, level 3 alone lacks Label_1, and the first star is lit only up to 12, the last level
  // won.
  for (const auto& [id, level] : world().map_manager->battleCfgs) {
    open_level_start(2, id);
    EXPECT_EQ(text("Lable_target"), level.winType == WinType::key ? "射穿钥匙泡泡" : "打倒Boss");
    EXPECT_EQ(is_on("award_title"), id > 10000) << id;
    EXPECT_EQ(is_on("level_title"), id < 10000) << id;
    EXPECT_EQ(is_on("Label_level"), id < 10000) << id;
    EXPECT_EQ(is_on("Label_1"), id != 3) << id;
    EXPECT_EQ(is_selected("start_1"), id <= 12) << id;
  }
  // The last level visited has no win, so its 0 must have replaced the 20000 of an earlier one.
  EXPECT_EQ(text("Lable_score_count"), "0");
}

TEST_F(FurtherWindowsTest, LevelStartSellsPairsUntilTheGoldIsShort) {
  saved("bubblegold", 1000);
  launch_to_map();
  open_level_start(1, 10001);
  // The offers hold tools 3, 2, 4, 1 and 5 in that order, a pair for 200 each, so 1000 gold ends
  // at exactly 0. Tools are numbered from one, hence tool - 1.
  for (int offer = 1; const int tool : {3, 2, 4, 1, 5}) {
    Counts expected = counts();
    expected[tool - 1] += 2;
    EXPECT_EQ(text("gold_count", offer), "200");
    tap("getItem", offer);
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(text("lable_count", offer++), std::to_string(expected[tool - 1]));
  }
  EXPECT_EQ(player().get_gold(), 0);
  draw();

  // One gold short of the price, the tap buys nothing and closes the window. The 11 tools are the
  // first bomb and the five pairs.
  player().set_gold(199);
  tap("getItem");
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(tools_owned(), 11);
}

TEST_F(FurtherWindowsTest, LevelStartStartsOrClosesAndOnlyTypeThreeStepsBack) {
  launch_to_map();
  for (const int type : {1, 2, 3, 4}) {
    // Set again in each pass, because closing type 3 leaves 7 here.
    world().battle_manager->battleId = 8;
    open_level_start(type, 8);
    EXPECT_EQ(take_error("set_show_type(_type,_level_index,_func)  ERROR"), type == 4);
    tap("close_Item");
    EXPECT_EQ(world().battle_manager->battleId, type == 3 ? 7 : 8);
  }
  EXPECT_EQ(tools_owned(), 1);
  open_level_start(3, 8);
  tap("begin_Item");
  // A single start in all shows that none of the closings above ran the callback.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(windows(), Strings{"map"});
}

TEST_F(FurtherWindowsTest, OneScreenMapHasAButtonForEachChapterReached) {
  saved_progress(39, 2);
  launch_with<NewMap>("map");
  EXPECT_EQ(count("open"), 8);
  EXPECT_EQ(text("starTxt", 1), "6/18");
  EXPECT_EQ(text("starTxt", 8), "0/27");
  EXPECT_EQ(heard("sounds/game_music.mp3"), 1);
  draw();

  tap("open", 5);
  EXPECT_EQ(windows(), (Strings{"map", "mappoint"}));
  EXPECT_EQ(text("levelabel"), "5");
  tap("backBtn");
  tap("toolsItem");
  // Leaving takes down twelve buttons although only eight chapters were open. Coming back builds
  // them anew, which is how the progress set meanwhile shows up.
  EXPECT_EQ(logged("删除选关界面的按钮"), 12);
  player().set_towermax(63);
  tap("backBtn");
  EXPECT_EQ(count("open"), 12);
  game->key(kBackKey);
  EXPECT_EQ(windows(), (Strings{"map", "isexit"}));
}

TEST_F(FurtherWindowsTest, OneScreenMapNeverBuildsItsButtonsTwiceOver) {
  NewMap& map = launch_with<NewMap>("other");
  // launch_with() has shown the map already, so this is a second show with no hide between.
  map.show();
  EXPECT_EQ(count("open"), 1);
}

TEST_F(FurtherWindowsTest, OneScreenMapWhoseChapterButtonsLackTheirButtonLogsItAndStillWorks) {
  lose_widget("CUI/quillmarsh/big_mappoint3.json", "open");
  launch_with<NewMap>("map");
  EXPECT_TRUE(take_error("guiObj is not null .............."));
  EXPECT_EQ(text("starTxt"), "0/18");
  tap("toolsItem");
  EXPECT_EQ(windows(), Strings{"shop"});
}

TEST_F(FurtherWindowsTest, OneScreenMapsMenuOpensClearOfTheChapters) {
  saved_progress(66, 3);
  const auto menu = launch_with<NewMap>("map").view->find("sideBg");
  EXPECT_EQ(menu->position(), (Vec2{0, 0}));
  tap("sideBtn");
  game->seconds(0.1);
  tap_and_wait("sideBtn");  // too early to count
  EXPECT_EQ(menu->position(), (Vec2{130, 130}));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_TRUE(game->find("open", k).value().is_touchable(game->engine().stage)) << k;
  }
  draw();
  tap("setItem");
  EXPECT_EQ(windows(), Strings{"set"});
  EXPECT_EQ(logged("NewMap:SetFun( )............."), 1);
}

TEST_F(FurtherWindowsTest, OneScreenMapsButtonsLeadToTheirScreens) {
  launch_with<NewMap>("map");
  const std::tuple<const char*, bool, Strings> ways[] = {
      {"backBtn", false, {"map", "isexit"}},
      {"titleItem", false, {"title"}},
      {"toolsItem", false, {"shop"}},
      {"helpItem", true, {"help"}},
      {"setItem", true, {"set"}},
      {"aboutItem", true, {"about"}},
  };
  for (const auto& [button, is_in_menu, reached] : ways) {
    for (const auto& key : windows()) ui().hide_window(key);
    ui().show_window("map");
    if (is_in_menu) tap_and_wait("sideBtn");
    tap(button);
    EXPECT_EQ(windows(), reached) << button;
  }
}

TEST_F(FurtherWindowsTest, GiftNoticeGivesTheToolThatItShowsOnce) {
  const Strings pictures{"boomitem", "iceitem", "caiqiuitem", "waveitem", "tieqiuitem"};
  launch_to_map();
  ui().hide_window("map");
  // The tools that levels 1 to 10 give, in order; 0 stands for none, and then no picture may show.
  for (int level = 0; const int tool : {1, 2, 5, 3, 4, 1, 2, 3, 5, 0}) {
    world().battle_manager->battleId = ++level;
    world().battle_controller->enter();
    ui().show_window("press");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(shows(pictures[i - 1]), i == tool) << level;
    if (level == 4) draw();

    Counts expected = counts();
    if (tool != 0) ++expected[tool - 1];
    tap("OKItem");
    // The button has already handed over the gift, so a further call must add nothing.
    ui().find_window<DlgPresented>("press")->GetCall();
    game->seconds(1);
    EXPECT_EQ(counts(), expected) << level;
    EXPECT_EQ(windows(), Strings{"fight"});

    // After the first five battles the display itself has no present to fly.
    ui().find_window<FightUI>("fight")->show_boom();
    game->seconds(1);
    // Levels 1 to 5 give twice, once by the notice and once by the display: level 3 adds two of
    // tool 5 in all.
    if (level <= 5) ++expected[tool - 1];
    EXPECT_EQ(counts(), expected) << level;
  }
}

TEST_F(FurtherWindowsTest, GiftNoticeLetsTheBattleGoOnAndWithoutOneOnlyCloses) {
  launch_to_map();
  battle& controller = *world().battle_controller;
  controller.enter();
  game->seconds(10);
  controller.pause(true);
  // This value falls as the field moves, so a lower one after the tap proves that the button
  // lifted the pause.
  const double offset = controller.getfallyer_cy();
  ui().show_window("press");
  tap_and_wait("OKItem");
  EXPECT_LT(controller.getfallyer_cy(), offset);

  controller.game_over();
  const Counts before = counts();
  ui().show_window("press");
  tap_and_wait("OKItem");
  EXPECT_EQ(windows(), Strings{"map"});
  EXPECT_EQ(counts(), before);
}

TEST_F(FurtherWindowsTest, DemoPlaysItsAnimationsAndReplaysTheLogo) {
  launch_to_map();
  ui().show_window("demo");
  const Node& view = *ui().find_window("demo")->view;
  game->seconds(2);
  // The rays turn 12 degrees a second, so 24 after two, and the logo has reached its full size by
  // then.
  EXPECT_NEAR(view.find("rays")->rotation(), 24, 0.5);
  EXPECT_NEAR(view.find("middle")->position().y, -130, 4);
  EXPECT_EQ(view.find("logo")->scale().x, 1);
  draw();

  const Vec2 begin = view.find("beginButton")->screen_box().centre();
  game->touch(TouchPhase::began, begin);
  // Pressing does not tint this button. Its release starts the logo small again, and two frames
  // later it is still under half size.
  EXPECT_EQ(view.find("beginButton")->tint(), kWhite);
  game->touch(TouchPhase::ended, begin);
  game->frames(2);
  EXPECT_LT(view.find("logo")->scale().x, 0.5);
  tap("closeButton");
  EXPECT_EQ(windows(), (Strings{"map", "demo"}));
  EXPECT_EQ(logged("eventType:2"), 2);
}

TEST_F(FurtherWindowsTest, BundleSellsOneOfEverything) {
  // One gold short of 120, so OK must buy nothing. The map seen afterwards was opened by the
  // button, since launch_with() showed only this window.
  saved("bubblegold", 119);
  launch_with<IsBuyAllTools>("isbuyall");
  tap("OKItem");
  EXPECT_EQ(windows(), Strings{"map"});
  ui().show_window("isbuyall");
  EXPECT_EQ(text("labelMoney"), "120");
  draw();
  tap("backItem");
  EXPECT_EQ(windows(), Strings{"map"});

  player().add_gold(1);
  ui().show_window("isbuyall");
  tap("OKItem");
  EXPECT_EQ(windows(), (Strings{"map", "shop"}));
  EXPECT_EQ(player().get_gold(), 0);
  EXPECT_EQ(counts(), (Counts{2, 1, 1, 1, 1, 1}));
}

TEST_F(FurtherWindowsTest, SecondShopHasItsOwnPricesAndStaysWhenTheGoldIsShort) {
  launch_with<buyTools>("buytools");
  for (int row = 0; const int price : {80, 60, 100, 60, 60}) {
    EXPECT_EQ(text("goldfont2", ++row), std::to_string(price));
    // Enough for one purchase but not for two: at a price of 80 the first leaves 79 of 159, and
    // the second is refused.
    player().set_gold(2 * price - 1);
    tap("buyItem", row);
    tap("buyItem", row);
    EXPECT_EQ(player().get_gold(), price - 1);
  }
  EXPECT_EQ(counts(), (Counts{2, 1, 1, 1, 1, 0}));
  // The last row left 59 gold. That is enough to raise the bomb to level 2 with the shop still
  // open, while the next tap brings up the map as well.
  tap_and_wait("intensifyItem");
  EXPECT_EQ(player().getItemlevelbyId(ItemId::bomb), 2);
  EXPECT_EQ(windows(), Strings{"buytools"});
  draw();

  tap("intensifyItem");
  EXPECT_EQ(windows(), (Strings{"buytools", "map"}));
}

TEST_F(FurtherWindowsTest, SecondShopStartsItsButtonsLevelIfThereIsOne) {
  saved_progress(6);
  buyTools& shop = launch_with<buyTools>("buytools");
  for (const char* name : {"backBtn", "fightBtn"}) {
    tap(name);
    EXPECT_EQ(windows(), Strings{});
    ui().show_window("buytools");
  }
  const auto button = std::make_shared<small_mappoint>(world(), [] {});
  button->set_data(7);
  button->set_parent(*game->engine().stage.scene());
  shop.set_fight(button);
  tap_and_wait("fightBtn");
  EXPECT_EQ(playing(), 7);
  EXPECT_EQ(windows(), Strings{"fight"});
}

TEST_F(FurtherWindowsTest, SecondShopHeedsOnlyAGoodReplyThatNamesTheGold) {
  using Json = nlohmann::json;
  buyTools& shop = launch_with<buyTools>("buytools");
  // This reply sets the gold to 7 but gives no tool, as no row has been tapped.
  shop.buyover(0, {{"gold", 7}});  // before any buy
  // 7 gold cannot pay the 100 of row 3, so nothing is bought yet, but the row is remembered for a
  // reply.
  tap("buyItem", 3);
  for (const Json& reply : {Json(), Json::object(), Json(5), Json{{"gold", "much"}}}) {
    shop.buyover(0, reply);
  }
  shop.buyover(1, {{"gold", 500}});
  EXPECT_EQ(player().get_gold(), 7);
  EXPECT_EQ(tools_owned(), 1);

  // The good reply gives the tool of the tapped row, number 5, and sets the gold to the 500 it
  // names instead of adding them to the 7.
  shop.buyover(0, {{"gold", 500}});
  EXPECT_EQ(player().get_gold(), 500);
  EXPECT_EQ(counts(), (Counts{1, 0, 0, 0, 1, 0}));
}

}  // namespace
}  // namespace qm
