/*
 * Checks how the manager creates, shows, hides and destroys windows, which rivals a new window
 * closes, and how backdrops, the drag item and quitting are handled. A noting scene supplies the
 * panel and a factory for noting windows; both write into the scene's one list, so the order of
 * calls can be compared across windows. Tests drive the manager, then read that list, the panel's
 * children or the log. The manager needs a launched game and a scene passed to init() before
 * windows are registered.
 */
#include "kit/UIManager.h"

#include "app/Game.h"
#include "engine/scene/Layer.h"
#include "support/fixtures.h"

namespace qm {
namespace {

using enum AppearType;
using CloseType = UIManager::CloseType;

// The name is what stack() reads back, so every node that a test looks for on the panel gets one.
std::shared_ptr<Node> named(const std::string& name, Size size = {}) {
  auto node = std::make_shared<ColorLayer>(kWhite, size);
  node->set_name(name);
  return node;
}

// Writes down what it is asked to do.
class NotingWindow : public ManagedWindow {
 public:
  NotingWindow(Strings& notes, const std::string& name, Size size) : notes_(notes) {
    view = named(name, size);
  }

  void setPosition(Vec2 position) override { view->set_position(position); }
  double get_width() const override { return view->size().width; }
  double get_height() const override { return view->size().height; }
  void active(bool is_active) override { note(is_active ? "on" : "off"); }
  void move(Vec2 target, AppearType side) override {
    // Takes a note and leaves the view where it is, so a test can still see the point from which
    // the slide would start. The side is written as a number: 1 for left and 2 for right.
    note(fmt::format("slides {} to {},{}", static_cast<int>(side), target.x, target.y));
  }
  void setTouchBeganFun(std::function<void()> function) override {
    set_click_event(std::move(function));
    regist_touch_event();
  }
  // Counted apart from the notes, so that the expected lists of notes stay free of it.
  void resumeChildAction() override { ++resumptions; }
  void destroy() override { note("destroyed"); }

  int resumptions = 0;

 private:
  bool touch_began(Vec2) override {
    _click_event();
    return true;
  }
  void note(const std::string& what) { notes_.push_back(view->name() + " " + what); }

  Strings& notes_;
};

// Stands in for the scene the manager works on. Its nodes are bare and named, and its windows take
// notes, so what the manager did can be read from the panel, the notes and the followers.
struct NotingScene : OlderScene {
  std::shared_ptr<Node> interface_node() override { return panel; }
  void add_drag_panel() override { panel->add_child(named("drag panel")); }
  std::shared_ptr<Node> make_joystick() override { return named("joystick"); }
  std::shared_ptr<Node> make_popup_backdrop(const std::string& window) override {
    return named("behind " + window);
  }
  ManagedWindow::Factory login_class() override {
    // The factory holds a bare pointer to the scene and each window a reference to its notes, so
    // the scene has to outlive both.
    return [this](const std::string& name, const std::string&, const Rect& box) {
      return std::make_shared<NotingWindow>(notes, name, box.size());
    };
  }
  void release_loading_window() override { notes.emplace_back("loading released"); }
  int add_touch_follower(const std::shared_ptr<Node>& node) override {
    // Ids start at 1 and are not used again after a removal, so an id also tells how many
    // followers have been added before it.
    followers[++last_id] = node;
    return last_id;
  }
  void remove_touch_follower(int id) override { followers.erase(id); }

  const std::shared_ptr<Node> panel = std::make_shared<Layer>();
  Strings notes;
  std::map<int, std::shared_ptr<Node>> followers;
  int last_id = 0;
};

class UIManagerTest : public GameTest {
 protected:
  UIManagerTest() {
    launch();
    // The panel must hang in the stage's scene for touches to reach its windows. The windows below
    // cover each way of appearing with a way of closing, so a rival's end shows as "off" or
    // "destroyed".
    game->engine().stage.scene()->add_child(scene->panel, 100);
    manager().init(scene);
    add("bag", left, CloseType::hide);
    add("hero", left, CloseType::destroy);
    add("mail", right, CloseType::hide);
    add("atlas", full_screen, CloseType::destroy);
    add("chat", front_on_touch, CloseType::hide);
    add("tip", centred, CloseType::hide, 400, {20, 20});
  }

  UIManager& manager() { return *world().older_ui_manager; }
  void add(const std::string& name, AppearType appear, CloseType close, int z = 100,
           Size size = {200, 100}) {
    // The scene's login factory serves for every window here, since it names each one after the
    // key it was registered under.
    manager().register_window(
        name, {{5, 48, size.width, size.height}, "", scene->login_class(), z, close, appear});
  }
  // What lies over the drag panel and the joystick, bottom to top.
  Strings stack() const {
    Strings names;
    for (const auto& node : scene->panel->children()) names.push_back(node->name());
    // Skips the drag panel and the joystick that init() puts on the panel, so it may be called
    // only once these two are there.
    return {names.begin() + 2, names.end()};
  }
  // Empties the list as it returns it, so the next check sees just what happened in between.
  Strings take_notes() { return std::exchange(scene->notes, {}); }

  const std::shared_ptr<NotingScene> scene = std::make_shared<NotingScene>();
};

TEST_F(UIManagerTest, InitialisesOnceAndKnowsOnlyWhatIsRegistered) {
  // The second init() brings another scene, which must be refused: the panel asked for below is
  // still the first one.
  manager().init(std::make_shared<NotingScene>());
  EXPECT_EQ(logged("UI manager has been initialized!"), 1);
  EXPECT_EQ(manager().get_main_panel(), scene->panel);
  EXPECT_EQ(game->engine().stage.node_at({1, 1}), scene->panel);
  EXPECT_EQ(scene->panel->find("joystick")->depth(), 1);

  EXPECT_FALSE(manager().show_window("absent"));
  EXPECT_EQ(logged("absent has not been registed!"), 1);
  // The fixture never registers "login", yet the complaint is that it has not been created, not
  // that it is unknown: init() has registered it.
  EXPECT_FALSE(manager().destroy_window("login"));
  EXPECT_EQ(logged("login has not been created!"), 1);
}

TEST_F(UIManagerTest, AWindowIsMadeOnceAndKeptUntilItIsDestroyed) {
  const auto login = std::static_pointer_cast<NotingWindow>(manager().show_window("login"));
  EXPECT_EQ(manager().show_window("login"), login);
  EXPECT_EQ(logged("login has been created!"), 1);
  // Both calls of show_window() resume the window, although the second finds it on screen already
  // and adds no second "on" to the notes.
  EXPECT_EQ(login->resumptions, 2);
  EXPECT_EQ(login->view->depth(), 300);
  EXPECT_EQ(stack(), Strings{"login"});

  manager().toggle_window("login");
  // Hiding takes the window off the panel but keeps the object, which get_win_obj() still returns.
  EXPECT_EQ(stack(), Strings{});
  EXPECT_FALSE(manager().find_visible_window("login"));
  EXPECT_EQ(manager().get_win_obj("login"), login);
  manager().toggle_window("login");
  EXPECT_EQ(manager().find_visible_window("login"), login);

  EXPECT_TRUE(manager().destroy_window("login"));
  EXPECT_EQ(stack(), Strings{});
  EXPECT_FALSE(manager().get_win_status("login"));
  // The test still holds the old window, so its address cannot be used again and a different
  // pointer proves a new object.
  EXPECT_NE(manager().create_window("login"), login);
  EXPECT_EQ(take_notes(), (Strings{"login on", "login off", "login on", "login destroyed"}));
}

TEST_F(UIManagerTest, SlotsCloseTheirRivalsEachInItsOwnWay) {
  // Each step names a window, where it stands right after being shown, and the notes this causes.
  // Showing "hero" hides "bag", its rival on the left, and leaves "mail" on the right alone.
  // Showing "hero" again slides it once more without closing it. The full-screen "atlas" clears
  // both sides, and a later side window closes it in turn.
  const std::tuple<std::string, Vec2, Strings> steps[] = {
      {"bag", {-200, 50}, {"bag on", "bag slides 1 to 5,48"}},
      {"mail", {800, 50}, {"mail on", "mail slides 2 to 5,48"}},
      {"hero", {-200, 50}, {"bag off", "hero on", "hero slides 1 to 5,48"}},
      {"hero", {-200, 50}, {"hero slides 1 to 5,48"}},
      {"atlas", {19, 39}, {"hero destroyed", "mail off", "atlas on"}},
      {"tip", {350, 630}, {"tip on"}},
      {"mail", {800, 50}, {"atlas destroyed", "mail on", "mail slides 2 to 5,48"}},
      {"bag", {-200, 50}, {"bag on", "bag slides 1 to 5,48"}},
  };
  for (const auto& [name, position, notes] : steps) {
    // The centred "tip" closes nothing. Being 20 by 20, it stands in the middle of 720 by 1280 at
    // (720 - 20) / 2 = 350 and (1280 - 20) / 2 = 630.
    EXPECT_EQ(manager().show_window(name)->view->position(), position) << name;
    EXPECT_EQ(take_notes(), notes) << name;
  }
  // Reaches the windows in the slots, not the centred one, which goes with hide_all_window().
  manager().close_all_window();
  EXPECT_EQ(take_notes(), (Strings{"bag off", "mail off"}));
  EXPECT_EQ(stack(), Strings{"tip"});
  manager().hide_all_window();
  EXPECT_EQ(stack(), Strings{});
}

TEST_F(UIManagerTest, AWindowLeavesItsSlotWhenItIsClosedOrHidden) {
  const std::pair<Strings, Strings> slots[] = {
      {{"hero", "mail"}, {"hero destroyed", "mail off"}},
      {{"atlas"}, {"atlas destroyed"}},
  };
  for (const auto& [names, notes] : slots) {
    for (const auto& name : names) manager().show_window(name);
    take_notes();
    manager().close_all_window();
    // The second call must find the slots empty; otherwise the notes would hold a further "off" or
    // "destroyed".
    manager().close_all_window();
    EXPECT_EQ(take_notes(), notes);
    EXPECT_EQ(stack(), Strings{});
  }

  // Or a rival would close it once more, here destroying a window that was only hidden, ...
  manager().show_window("hero");
  manager().hide_window("hero");
  take_notes();
  manager().show_window("atlas");
  EXPECT_EQ(take_notes(), Strings{"atlas on"});
  EXPECT_TRUE(manager().find_window("hero"));

  // ... or here hiding one that is gone, which takes a popup's backdrop with it.
  manager().show_window("bag");
  manager().destroy_window("bag");
  manager().show_window("tip", true);
  take_notes();
  manager().show_window("hero");
  EXPECT_EQ(take_notes(), (Strings{"hero on", "hero slides 1 to 5,48"}));
  // "hero" is shown last but lies lowest, because its depth is 100 and that of "tip" is 400.
  EXPECT_EQ(stack(), (Strings{"hero", "behind tip", "tip"}));
}

TEST_F(UIManagerTest, OnlySideZeroPutsASmallWindowOnTheLeft) {
  // Both 1 and -1 fall on the right at x 400, so the sign of the side makes no difference.
  for (const auto& [side, x] : {std::pair{0, 5.0}, {1, 400.0}, {-1, 400.0}}) {
    EXPECT_EQ(UIManager::small_win_param(side), (Rect{x, 48, 389, 429})) << side;
  }
}

TEST_F(UIManagerTest, ATouchBringsAWindowToTheFrontAndAnyHideTakesTheBackdrop) {
  manager().show_window("chat");
  manager().show_window("tip", true);
  EXPECT_EQ(stack(), (Strings{"chat", "behind tip", "tip"}));
  draw();
  // The point misses "tip", which covers 350 to 370 across and 630 to 650 up, so the touch is for
  // "chat".
  game->tap({270, 600});
  // "bag" was never shown, yet hiding it removes the backdrop of "tip" while "tip" itself stays.
  manager().hide_window("bag");
  EXPECT_EQ(stack(), (Strings{"tip", "chat"}));
}

TEST_F(UIManagerTest, ThereIsOneDragItemAtMost) {
  manager().create_drag_item("images/1.png", {10, 10});
  manager().create_drag_item("images/2.png", {100, 200});
  game->seconds(0.1);
  ASSERT_EQ(stack().size(), 1);
  ASSERT_EQ(scene->followers.size(), 1);
  // Id 2 belongs to the second item. The first one's follower must be gone by then, which the size
  // of 1 above confirms.
  const Rect box = scene->followers.at(2)->screen_box();
  EXPECT_NEAR(box.width, 48 * 1.6, 1e-9);
  EXPECT_NEAR(distance(box.centre(), {100, 200}), 0, 1e-9);

  manager().destory_drag_item();
  // With no item left, a second call changes nothing.
  manager().destory_drag_item();
  EXPECT_EQ(stack(), Strings{});
  EXPECT_TRUE(scene->followers.empty());
}

TEST_F(UIManagerTest, QuittingDestroysEveryWindowOnceAndNeedsNoInit) {
  manager().create_window("bag");
  manager().show_window("tip");
  game->game().messages().OnQuit();
  game->game().messages().OnQuit();
  // "bag" was created but not shown and is destroyed all the same. The second quit finds no
  // windows left and just releases the loading window again.
  EXPECT_EQ(take_notes(), (Strings{"tip on", "bag destroyed", "tip destroyed", "loading released",
                                   "loading released"}));
  launch();
  // The new game's manager has been given no scene, so quitting has to work without one and leaves
  // no notes.
  game->game().messages().OnQuit();
  EXPECT_EQ(take_notes(), Strings{});
}

}  // namespace
}  // namespace qm
