/*
 * Tests the window manager, the back key and the widget wrappers on a game that is launched anew
 * for each test. Input goes in through the harness as touches, taps, drags and keys; the tests
 * then read the window stack, tints, pixels, sizes, sounds and log lines. A widget that is to be
 * touched goes above the windows at the screen centre, and most handlers do no more than raise the
 * shared click counter.
 */
#include "core/GameManager.h"
#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"
#include "engine/actions/actions.h"
#include "engine/widgets/controls.h"
#include "support/fixtures.h"
#include "ui/ComponentUtil.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

class UiTest : public GameTest {
 protected:
  UiTest() { launch(); }

  // Above every window, at the centre of the screen.
  template <typename T>
  std::shared_ptr<T> put_on_top(std::shared_ptr<T> node) {
    node->set_position(kScreenCentre);
    return world().layer_manager->get_layer_ui().add_child(node, 100);
  }

  int clicks = 0;
};

TEST_F(UiTest, WindowsAreMadeOnceAndStackInTheOrderOfShowing) {
  GameUIManager manager(world());
  const auto plain = [](GameWorld& world) {
    return std::make_unique<Dlgbase>(world, std::make_shared<Node>());
  };
  manager.init({{"one", plain}, {"two", plain}, {"bare", Dlgbase::create<>}});
  // A second init with an empty list neither logs again nor forgets the three windows.
  manager.init({});
  EXPECT_EQ(logged("UI manager has been initialized!"), 1);

  for (const char* key : {"one", "two", "one", "bare", "none"}) manager.show_window(key);
  EXPECT_EQ(manager.stack(), (Strings{"one", "two"}));
  // The message comes once for "one", although it was shown twice, since it exists by the second
  // time. The unregistered "none" brings it twice in a single showing.
  EXPECT_EQ(logged("没有初始化：one"), 1);
  EXPECT_EQ(logged("没有初始化：none"), 2);
  // A window that exists is not made again: the call gives null.
  EXPECT_EQ(manager.create_window("one"), nullptr);

  manager.hide_window("one");
  EXPECT_EQ(manager.find_visible_window("one"), nullptr);
  // Showing a hidden window puts it on top, so "one" now stands above "two", and the 7 is kept as
  // its data.
  manager.setshow_window("one", 7);
  EXPECT_EQ(manager.stack(), (Strings{"two", "one"}));
  EXPECT_EQ(std::any_cast<int>(manager.find_window("one")->data), 7);
  EXPECT_EQ(manager.find_window("one")->getPosition(), kScreenCentre);

  EXPECT_TRUE(manager.destroy_window("two"));
  EXPECT_FALSE(manager.destroy_window("none"));
  EXPECT_EQ(manager.stack(), Strings{"one"});
}

TEST_F(UiTest, HidingAWindowThatExistsDisarmsTheBackKey) {
  world().game_KeypadMainLayer->addKeypadMainLayer(world().layer_manager->get_layer_ui(),
                                                   [&] { ++clicks; });
  // Hiding a window that was never made leaves the key armed, so the first press counts. The
  // loading window exists, so hiding it disarms the key and the second press is lost: one click in
  // all.
  world().ui_manager->hide_window("shop");  // never shown
  game->key(kBackKey);
  world().ui_manager->hide_window("loading");
  game->key(kBackKey);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, OnTheMapTheBackKeyAsksToLeaveUntilAnyWindowIsHidden) {
  // Replaces the game that the constructor launched and lets the logo pass, which leaves the map
  // as the bottom window.
  launch_to_map();
  GameUIManager& manager = *world().ui_manager;
  manager.show_window("help");
  game->key(kBackKey);
  EXPECT_EQ(windows(), (Strings{"map", "help", "isexit"}));
  // This disarms the key, so the next press opens nothing. Showing the map arms it again, even
  // though the stack does not change.
  manager.hide_window("isexit");
  game->key(kBackKey);
  EXPECT_EQ(windows(), (Strings{"map", "help"}));
  manager.show_window("map");  // which stays where it is
  game->key(kBackKey);
  EXPECT_EQ(windows(), (Strings{"map", "help", "isexit"}));
}

TEST_F(UiTest, ALayoutButtonDarkensWhilePressedAndClicksOnReleaseOverIt) {
  const auto widget =
      put_on_top(std::make_shared<Button>(game->engine().assets.frame("images/1.png")));
  auto button = ComponentUtil::createGUIbutton(widget, [&] { ++clicks; });
  game->touch(TouchPhase::began, kScreenCentre);
  EXPECT_EQ(widget->tint(), (Color{100, 100, 100}));
  EXPECT_EQ(clicks, 0);
  game->touch(TouchPhase::moved, kScreenCentre + Vec2{1, 0});
  EXPECT_EQ(widget->tint(), kWhite) << "at the first movement, still over it";
  game->touch(TouchPhase::ended, kScreenCentre);
  EXPECT_EQ(clicks, 1);
  // The drag ends away from the button, which restores the tint without a click.
  game->drag(kScreenCentre, {0, 0});
  EXPECT_EQ(widget->tint(), kWhite);
  button.setTouchEnabled(false);
  game->tap(kScreenCentre);
  EXPECT_EQ(widget->tint(), (Color{80, 80, 70}));
  EXPECT_EQ(clicks, 1) << "neither the drag off it nor the tap while it was off";

  button.setEnabled(true);
  // With an action set, a press runs it in place of the darkening: after its 0.1 seconds the scale
  // is 2 and the tint still white.
  button.setTouchClickEffectAction(scale_to(0.1, 2));
  game->touch(TouchPhase::began, kScreenCentre);
  game->seconds(0.1);
  EXPECT_EQ(widget->tint(), kWhite);
  EXPECT_EQ(widget->scale(), (Vec2{2, 2}));

  // A null widget is reported in the log, yet the button made for it must still take calls. The
  // error has to be taken, or the fixture would fail the test.
  ComponentUtil::createGUIbutton(nullptr, [] {}).setEnabled(true);
  EXPECT_TRUE(take_error("guiObj is not null"));
}

TEST_F(UiTest, AMenuButtonPlaysTheKeySoundOnlyWhileEffectsAreWanted) {
  const auto button = ComponentUtil::createMenuItemImage(world(), "images/1.png", "images/2.png");
  // Adds one only if the sender is this very button.
  button->setTouchClickFun([&](AbstractNode& sender) { clicks += &sender == button.get(); });
  put_on_top(button->view);
  // The first tap clicks and sounds, the second clicks in silence, and the third, with the handler
  // gone, does neither: two clicks, one sound.
  game->tap(kScreenCentre);
  world().game_manager->setEffSongState(false);
  game->tap(kScreenCentre);
  button->unregisterScriptTapHandler();
  game->tap(kScreenCentre);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(heard("sounds/key.wav"), 1);

  // Pins down how far a touch may stray: (6, 8) is 10 units from the start and keeps the button
  // down, (6, 9) is about 10.8 and lets it go.
  button->touch_began({0, 0});
  button->touch_moved({6, 8});
  EXPECT_TRUE(button->getisdown());
  button->touch_moved({6, 9});
  EXPECT_FALSE(button->getisdown());
}

TEST_F(UiTest, AOnePictureButtonIsDarkerOnlyWhileHeld) {
  const auto button = ComponentUtil::createMenuItemOneImage(world(), "images/1.png");
  button->setTouchClickFun([&](AbstractNode&) { ++clicks; });
  put_on_top(button->view);
  const auto centre = [&] {
    return game->engine().screenshot().pixel(kScreenCentre.x,
                                             kScreenSize.height - 1 - kScreenCentre.y);
  };
  const Color rest = centre();
  game->touch(TouchPhase::began, kScreenCentre);
  const Color held = centre();
  // Each channel is scaled by 80/255, so a resting 200 becomes 62; the tolerance of 1 leaves room
  // for rounding.
  for (const auto& [seen, full] : {std::pair{held.r, rest.r}, {held.g, rest.g}, {held.b, rest.b}}) {
    EXPECT_NEAR(seen, full * 80 / 255, 1);
  }
  game->touch(TouchPhase::ended, kScreenCentre);
  EXPECT_EQ(centre(), rest);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ABitmapLabelStandsOnItsCornerAndBreaksAnywhereOnlyWhenAllowed) {
  const auto label = ComponentUtil::CreateLabelBMFont(world(), "88888888", "images/shuzi.fnt");
  const Size line = label->view->size();
  label->setPosition({10, 20});
  label->setScaleX(2);
  label->setScaleY(3);
  label->setAlignment(Alignment::left);
  // Eight digits hold no blank to break at, so at half the width they still make one line, and the
  // box shows only the scaling by 2 and 3. Once breaks are allowed anywhere, they make two lines
  // of four.
  label->setWidth(line.width / 2);
  EXPECT_EQ(label->view->screen_box(), (Rect{10, 20, 2 * line.width, 3 * line.height}));
  label->setLineBreakWithoutSpace(true);
  EXPECT_EQ(label->view->size(), (Size{line.width / 2, 2 * line.height}));
}

TEST_F(UiTest, ABareWidgetFollowsOnlyTheTouchesWhoseBeginningItAccepts) {
  const auto widget = AbstractNode::create();
  widget->view = put_on_top(game->engine().assets.sprite("images/1.png"));
  widget->setTouchEndedFun([&](AbstractNode&, Vec2) { ++clicks; });
  widget->registerScriptTapHandler();
  game->tap(kScreenCentre);
  // With the beginning refused, the end of the second tap does not reach the handler.
  widget->setTouchBeganReturnValue(false);
  game->tap(kScreenCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(widget->baseScriptTouchHandler(std::nullopt, {}), std::nullopt);
}

}  // namespace
}  // namespace qm
