/*
 * Builds single rows of the gun, chat, friend, stage and ranking lists outside their windows and
 * checks their texts, their geometry and what a tap sets off. A row gets its data from `older`,
 * the store or its own arguments and answers through notes, log lines and changes of window. Notes
 * and log lines add up during a test, so the order of the taps matters.
 */
#include "OlderKitTest.h"

namespace qm {
namespace {

using namespace ComponentUtil;
using RowsTest = OlderKitTest;

// The recursion ends only at 0, so a negative count would never stop.
std::string repeated(const std::string& text, int count) {
  return count == 0 ? "" : text + repeated(text, count - 1);
}

TEST_F(RowsTest, AGunRowStartsInItsGunsStateAndToggles) {
  using enum gunBtnbase::State;
  supply("old/wuqiku/cao.png", "well_dark", {700, 220}, 30);
  supply("old/gun.png", "trophy", {220, 220});
  for (const auto& [name, picture] :
       {std::pair{"jiesuo", "level_locked"}, {"zhuan", "mark_done"}, {"cancel", "mark_off"}}) {
    supply(fmt::format("old/wuqiku/{}1.png", name), picture, {90, 90});
    supply(fmt::format("old/wuqiku/{}2.png", name), picture, {80, 80});
  }
  older.guns = {
      {1, {"gun.png", 30}}, {2, {"gun.png", 40, true}}, {3, {"gun.png", 10, true, true, true}}};
  std::vector<std::shared_ptr<arsenalItem>> rows;
  for (const auto state : {unlock, equip, cancel}) {
    const int gun = static_cast<int>(rows.size()) + 1;
    rows.push_back(put(createArsenalItem(world(), older, gun), {360, 1200 - 240.0 * gun}));
    EXPECT_EQ(rows.back()->getSelectedIndex(), state);
  }
  EXPECT_EQ(texts(*rows[0]->view), Strings{"无限子弹:获得17/30颗星星"});
  EXPECT_EQ(texts(*rows[2]->view), Strings{"已开启无限子弹模式"});
  draw();

  // The key sound follows the stored switch alone.
  arsenalItem& row = *rows[2];
  row.gunBtn->setTouchClickFun([&](AbstractNode&) { older.note("click"); });
  // Off comes first because heard sounds add up: the silent tap leaves 0 and the next makes 1. The
  // other way round, the second check would find 1 instead of 0.
  for (const bool is_on : {false, true}) {
    store().set_bool("EffSong", is_on);
    tap(*row.gunBtn);
    EXPECT_EQ(heard("sounds/key.wav"), is_on ? 1 : 0);
  }
  EXPECT_EQ(row.getSelectedIndex(), equip);
  // This handler takes over the button: the next tap adds a state note but no third click, and the
  // sound count stays at 1 though the switch is still on.
  row.setgunBtnFun([&] { older.note("state {}", static_cast<int>(row.getSelectedIndex())); });
  tap(*row.gunBtn);
  EXPECT_EQ(heard("sounds/key.wav"), 1);
  row.setgunImageFun([&](AbstractNode&) { older.note("picture"); });
  game->tap(row.view->position());
  EXPECT_EQ(older.notes, (Strings{"click", "click", "state 2", "picture"}));
}

TEST_F(RowsTest, AChatBubbleGrowsWithItsLetters) {
  // Each entry holds the letters, the text size and the bubble size. A letter is 30 wide and a
  // line takes twelve, so 13 letters fill 360 and need two lines, 100 high. The bubble adds 28 to
  // the width of a single line (90 + 28 = 118) and 30 by 35 to several lines (390 by 135). Up to
  // two letters get a fixed 79 by 85, although 60 + 28 would be 88.
  const std::tuple<int, Size, Size> sizes[] = {
      {0, {30, 30}, {79, 85}},      {1, {30, 30}, {79, 85}},      {2, {60, 35}, {79, 85}},
      {3, {90, 35}, {118, 85}},     {12, {360, 35}, {388, 85}},   {13, {360, 100}, {390, 135}},
      {24, {360, 100}, {390, 135}}, {25, {360, 150}, {390, 185}},
  };
  for (const auto& [letters, text, bubble] : sizes) {
    EXPECT_EQ(chatItem::getchatsize(repeated("字", letters)), text) << letters;
    EXPECT_EQ(chatItem::getbgsize(repeated("a", letters)), bubble) << letters;
  }
  EXPECT_EQ(chatItem::length("a字é!"), 5);
}

TEST_F(RowsTest, OwnMessagesStandOnTheRightAndNoneLeavesItsBubble) {
  supply("old/wechat/1.png", "card", {90, 90}, 30);
  supply("old/wechat/2.png", "card_lit", {90, 90}, 30);
  // Comes before nick_name is stored: an empty sender must keep its empty label and not be taken
  // for the player.
  EXPECT_EQ(createChatItem(world(), "", "谁", 0)->namelable->text(), "");

  store().set_text("nick_name", "小猫");
  double y = 1350;
  for (const int letters : {1, 2, 12, 24, 48, 120}) {
    const bool is_own = letters % 24 == 0;
    const auto row = createChatItem(world(), is_own ? "小猫" : "青蛙", repeated("喵", letters), 0);
    row->set_parent(*sheet);
    row->set_position({0, y -= row->get_height() + 15});
    const Rect bubble = row->chatbg->screen_box();
    const Rect text = row->chatlable->screen_box();
    EXPECT_EQ(row->get_height(), 185) << letters;
    EXPECT_EQ(row->namelable->text(), is_own ? "我" : "青蛙");
    // A bubble is pinned at its outer edge and grows inwards: the player's own end at 590, the
    // others begin at 130, mirrored about x = 360.
    EXPECT_EQ(is_own ? bubble.right() : bubble.x, is_own ? 590 : 130);
    EXPECT_TRUE(bubble.contains({text.x, text.y}) && bubble.contains({text.right(), text.top()}))
        << letters;
  }
  draw();

  const auto row = createChatItem(world(), "青蛙", "呱", 0);
  row->set_parent(*sheet);
  EXPECT_THAT(texts(*sheet), testing::Contains("呱"));
  // The row is still held here, so its text must leave the sheet through this call and not through
  // its destruction.
  row->on_remove();
  EXPECT_THAT(texts(*sheet), testing::Not(testing::Contains("呱")));
}

TEST_F(RowsTest, AFriendRowOpensTheMessagesOrParts) {
  supply("old/friendUI/friendItem.png", "well_dark", {640, 140}, 30);
  supply("old/friendUI/friendMesBtn.png", "icons/share", {80, 80});
  supply("old/friendUI/closeBtn1.png", "icons/close", {60, 60});
  supply("old/friendUI/closeBtn2.png", "icons/close", {50, 50});
  auto quiet = put(createfrienditem(world(), older, {"青蛙", "7", "0"}), {360, 800});
  const auto chatty = put(createfrienditem(world(), older, {"小猫", "8", "2"}), {360, 640});
  EXPECT_EQ(texts(*quiet->view), Strings{"青蛙"});
  EXPECT_EQ(texts(*chatty->view), (Strings{"小猫", "有新消息"}));
  draw();

  world().ui_manager->show_window("friendlist");
  game->tap({510, 640});
  EXPECT_EQ(windows(), Strings{"friendMes"});
  game->tap({630, 830});
  // The next tap falls on the same spot after the row has gone, so a single friend_del shows that
  // its button went too.
  quiet.reset();
  game->tap({630, 830});
  EXPECT_EQ(older.notes, Strings{"write to 8 小猫"});
  EXPECT_EQ(logged("friend_del"), 1);
  EXPECT_EQ(logged("&to_user=7"), 1);

  chatty->setScaleXY(0.5, 2);
  EXPECT_EQ(chatty->view->screen_box().size(), (Size{320, 280}));
}

TEST_F(RowsTest, AStageButtonLeadsToTheGoodsOrWithoutLifeToTheShop) {
  supply("old/ChooseLevel/bgblue.png", "button_blue", {170, 190}, 50);
  supply("old/ChooseLevel/bgred.png", "button_orange", {170, 190}, 50);
  for (int i = 1; i <= 10; ++i) {
    supply(fmt::format("old/ChooseLevel/{}.png", i), "level_open", {100, 100});
    if (i <= 3) supply(fmt::format("old/ChooseLevel/star{}.png", i), "star_small", {50, 50});
  }
  supply_font("fonts/guanka.fnt");
  older.stages = {{4, {.stars = 2, .is_open = true}}, {5, {.has_boss = true}}};
  const auto open = put(createmapButton(world(), older, 4), {});
  open->set_position({200, 551});
  const auto closed = put(createmapButton(world(), older, 4), {475, 640});
  // It began as the open stage 4, so the new index must also take away the old label, background
  // and stars.
  closed->set_index(5);

  // Sums up a button in one string: the label, an x for each visible part from sp1 to star3, and
  // the opacity. Stage 4 with two stars reads 4:x.xx.:255.
  const auto looks = [](const mapButton& button) {
    std::string shown = button.indexlabel->text() + ':';
    for (const auto& part : {button.sp1, button.sp2, button.star1, button.star2, button.star3}) {
      shown += part->is_visible() ? 'x' : '.';
    }
    return fmt::format("{}:{}", shown, button.Item->image->opacity());
  };
  EXPECT_EQ(looks(*open), "4:x.xx.:255");
  EXPECT_EQ(looks(*closed), ":.x...:0");
  draw();

  const Strings choosing{"chooseguan", "user"};
  for (const auto& key : choosing) world().ui_manager->show_window(key);
  tap(*closed->Item);
  EXPECT_EQ(windows(), choosing);
  older.life = 0;
  game->tap({245, 610});
  EXPECT_EQ(windows(), Strings{"shop"});
  world().ui_manager->hide_window("shop");
  older.close_shop();
  EXPECT_EQ(windows(), choosing);
  older.life = 1;
  tap(*open->Item);
  EXPECT_EQ(windows(), Strings{"buygoods"});
  open->remove();
  game->tap({245, 610});
  EXPECT_EQ(older.notes, (Strings{"shop tab 2", "buygoods type 1 stage 4"}));
}

TEST_F(RowsTest, ALeaderboardRowOffersFriendshipOnceAndNotWithOneself) {
  supply("old/listrank/fongBg.png", "card", {681, 130}, 30);
  supply("old/listrank/champion3.png", "medal", {66, 78});
  supply("old/friendUI/addBtn1.png", "icons/plus", {120, 120});
  supply("old/friendUI/addBtn2.png", "icons/plus", {100, 100});
  supply_font("fonts/ranking.fnt");
  supply_font("fonts/star.fnt");
  // Third place shows a picture instead of its number, so its texts lack the 3. The 4 before the
  // id is the same in both rows, and the row whose rank equals it is the player's own.
  const auto third = put(createRankingItem(world(), {"青蛙", 9100, 3, 4, "7"}), {360, 800});
  const auto own = put(createRankingItem(world(), {"小猫", 880, 4, 4, "8"}), {360, 660});
  EXPECT_EQ(texts(*third->view), (Strings{"青蛙", "9100"}));
  EXPECT_EQ(texts(*own->view), (Strings{"4", "小猫", "880"}));
  EXPECT_TRUE(third->view->screen_box().contains(third->Btn->image->screen_box().centre()));
  draw();

  third->setTouchClickFun([&](AbstractNode&) { older.note("row"); });
  third->registerScriptTapHandler();
  tap(*own->Btn);
  tap(*third->Btn);
  // Three taps on buttons may send only one friend_add: the player's own row sends none, and
  // neither does the repeated tap.
  tap(*third->Btn);
  EXPECT_EQ(older.notes, Strings{"row"});
  EXPECT_EQ(logged("friend_add"), 1);
  EXPECT_EQ(logged("&to_user=7"), 1);
}

}  // namespace
}  // namespace qm
