/*
 * Tests the widgets as a player meets them: a small JSON layout is written as an asset, loaded,
 * shown at the screen's centre and then touched, dragged, scrolled or typed into. Results are read
 * from the clicks the buttons report, from the widgets' own state, from screen positions and from
 * single pixels. The screen is 720 by 1280 with y upwards, so its centre is (360, 640), and a
 * layout's "at" counts from the middle of its parent. The last test feeds in files and numbers
 * that must be refused with an error naming them.
 */
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scrolling.h"
#include "support/fixtures.h"

namespace qm {
namespace {

class WidgetTest : public EngineTest {
 protected:
  // Puts a layout at the screen's centre, and has each of its buttons report its clicks.
  void show(const std::string& layout) {
    write_asset("test.json", layout);
    root = scene->add_child(engine.assets.layout("test.json"));
    root->set_position(kScreenCentre);
    // Buttons are found by these two names, and a layout may leave either out. A handler records
    // only a touch that counts as a click, so a drag that began on a button stays out of the list.
    for (const char* name : {"a", "b"}) {
      if (const auto button = root->find(name)) {
        button->set_touch_handler([this, name](const Touch& touch) {
          if (touch.is_click()) clicks.push_back(name);
        });
      }
    }
  }

  std::shared_ptr<Node> root;
  Strings clicks;
};

TEST_F(WidgetTest, ASwipeFromAButtonTurnsThePageAndDoesNotClick) {
  show(R"({"children": [{"type": "pages", "name": "pages", "size": [600, 400], "children": [
    {"children": [{"type": "button", "name": "a", "size": [200, 200]}]},
    {"children": [{"type": "button", "name": "b", "size": [200, 200]}]}]}]})");
  const auto pages = widget<PageView>(*root, "pages");
  int turns = 0;
  pages->set_turn_handler([&] { ++turns; });

  // A movement of 5 still clicks "a". The next, of 30, is too long for a click and too short for a
  // turn, and so leaves no trace at all.
  device.drag({360, 640}, {365, 640});  // a wobble is a tap
  device.drag({360, 640}, {330, 640});  // too short for a turn
  device.drag({360, 640}, {600, 640});  // there is no page before the first
  EXPECT_EQ(turns, 0);
  // Gives the page time to settle back after the drags before the real turn begins.
  device.seconds(1);
  device.drag({400, 640}, {300, 640});
  EXPECT_EQ(pages->current_page(), 1);
  EXPECT_EQ(turns, 1);

  device.frames(2);
  // Taking the root out and in again must not leave the page stuck partway: "b" is centred at once
  // and takes the tap.
  scene->add_child(root);  // hidden and shown again in mid-turn
  device.tap({360, 640});
  EXPECT_EQ(clicks, (Strings{"a", "b"}));
  EXPECT_EQ(root->find("b")->screen_box().centre(), kScreenCentre);
}

TEST_F(WidgetTest, AScrollViewFollowsADragWithinItsEndsAndHidesWhatIsOutside) {
  show(R"({"children": [{"type": "scroll", "size": [400, 400], "inner": [400, 1000], "children": [
    {"type": "button", "name": "a", "at": [0, 300], "size": [200, 200]},
    {"type": "button", "name": "b", "at": [0, -300], "size": [200, 200]}]}]})");
  // The view shows the top of its content first. It reaches up to 840, so the content's middle is
  // at 840 - 500 = 340 and "b" 300 below that, at 40.
  device.tap({360, 40});  // where "b" is, clipped away
  // Pulls up by 630, but the content can move only 1000 - 400 = 600, which brings "b" from 40 to
  // exactly 640. The drag starts on "a" and must not click it.
  device.drag({360, 640}, {360, 1270});
  device.seconds(1);
  EXPECT_EQ(clicks, Strings{});
  EXPECT_EQ(root->find("b")->screen_box().centre(), kScreenCentre);
}

TEST_F(WidgetTest, AWheelScrollsWhatIsUnderThePointerAndTurnsOnePageAGlide) {
  show(R"({"children": [
    {"type": "scroll", "size": [400, 400], "at": [0, 300], "inner": [400, 1000], "children": [
      {"type": "button", "name": "a", "at": [0, -300], "size": [200, 200]}]},
    {"type": "pages", "name": "pages", "size": [600, 400], "at": [0, -300], "children": [{}, {}]}]})");
  const auto pages = widget<PageView>(*root, "pages");
  int turns = 0;
  pages->set_turn_handler([&] { ++turns; });

  engine.stage.wheel({360, 340}, -1);
  // Must not count as a second turn, or turns would be 3 at the end.
  engine.stage.wheel({360, 340}, -1);  // a touchpad's next tick comes during the glide
  device.seconds(1);
  engine.stage.wheel({360, 340}, -1);  // there is no page after the last
  EXPECT_EQ(pages->current_page(), 1);
  device.seconds(1);
  // Three ticks back still turn a single page.
  engine.stage.wheel({360, 340}, 3);
  EXPECT_EQ(pages->current_page(), 0);
  EXPECT_EQ(turns, 2);

  // The scroll view ends at 740 and the pages begin at 540, so 640 lies in neither. The tap that
  // follows must find nothing.
  engine.stage.wheel({360, 640}, -20);  // between the two
  device.tap({360, 940});
  // More than enough to reach the end: "a" starts at 340 and rises by the full 600 to 940, where
  // the next tap clicks it.
  engine.stage.wheel({360, 940}, -20);
  device.tap({360, 940});
  EXPECT_EQ(clicks, Strings{"a"});
  EXPECT_EQ(root->find("a")->screen_box().centre(), (Vec2{360, 940}));
}

TEST_F(WidgetTest, ABlockingPanelOrADisabledButtonGivesNoClick) {
  show(R"({"children": [
    {"type": "button", "name": "a", "image": "images/1.png"},
    {"name": "sheet", "size": [720, 1280], "blocks": true, "visible": false}]})");
  device.touch(TouchPhase::began, kScreenCentre);
  root->find("sheet")->set_visible(true);  // a dialog opens under the finger
  // The finger went down on the button but comes up over the panel, so this is no click. The tap
  // after it is stopped by the panel as well.
  device.touch(TouchPhase::ended, kScreenCentre);
  device.tap(kScreenCentre);

  root->find("sheet")->set_visible(false);
  // Read before the button is disabled, as the measure for how much darker it must become.
  const Color enabled = pixel(kScreenCentre);
  root->find("a")->set_enabled(false);
  device.tap(kScreenCentre);
  EXPECT_EQ(clicks, Strings{});
  EXPECT_LT(pixel(kScreenCentre).r, enabled.r * 2 / 3);
}

TEST_F(WidgetTest, TemplatesAreFilledInAndCopiesGoTheirOwnWay) {
  // The row sets a default for points, and the layout that uses it supplies what. A placeholder
  // may occur twice in a text, and one that is the whole value can stand for a number.
  write_asset("CUI/kit.json", R"({"row": {"size": [100, 50], "with": {"points": 20}, "children": [
    {"type": "label", "name": "caption", "text": "{what} {what}!", "points": "{points}"}]}})");
  // A child given at the place of use is added to those the template brings.
  show(R"({"children": [{"use": "row", "name": "row", "with": {"what": "泡"}, "at": [0, 100],
    "children": [{"type": "checkbox", "name": "mark", "selected": true}]}]})");
  // The copy takes over state such as the ticked box, but a text set in it must not reach the
  // original.
  const auto copy = root->find("row")->clone();
  widget<Label>(*copy, "caption")->set_text("other");
  EXPECT_EQ(widget<Label>(*root, "caption")->text(), "泡 泡!");
  // The row stands 100 above the centre, which puts its caption at 640 + 100 = 740.
  EXPECT_EQ(root->find("caption")->screen_box().centre(), (Vec2{360, 740}));
  EXPECT_TRUE(widget<CheckBox>(*copy, "mark")->is_selected());
}

TEST_F(WidgetTest, ANamedAnimationRunsThroughItsKeys) {
  show(R"({"children": [{"name": "a"}], "animations": {"hop": {"loop": true, "tracks": {"a": [
    {"time": 0, "at": [0, 0]}, {"time": 1, "at": [60, 0], "opacity": 0}]}}}})");
  play_layout_animation(engine.assets, "test.json", *root, "hop");
  // One and a half laps of a looping second end halfway between the keys, at 60 / 2 = 30.
  device.seconds(1.5);
  EXPECT_EQ(root->find("a")->position(), (Vec2{30, 0}));
  play_layout_animation(engine.assets, "test.json", *root, "skip");
  EXPECT_TRUE(take_error("animation \"skip\""));

  // The next layout is written under the same file name, so the one already loaded has to be
  // forgotten first.
  engine.assets.forget_layouts();
  show(R"({"children": [{"name": "a"}], "animations": {
    "fade": {"tracks": {"a": [{"time": 1, "opacity": 1e20}]}},
    "brighter": {"tracks": {"a": [{"time": 1, "opacity": 256}]}}}})");
  play_layout_animation(engine.assets, "test.json", *root, "fade");
  EXPECT_TRUE(take_error("animation \"fade\": opacity 1e+20"));
  // 256 is just one past solid; like 1e20 it is refused when the animation is played.
  play_layout_animation(engine.assets, "test.json", *root, "brighter");
  EXPECT_TRUE(take_error("animation \"brighter\": opacity 256"));
}

TEST_F(WidgetTest, LabelsWrapChineseAndWordsAndShrinkToFit) {
  const auto font = engine.assets.outline_font({.points = 40});
  // Five of these characters fit into 205 and six do not. The full stop must stay within the width
  // too, and a line break at the very end adds no third line.
  for (const auto& [text, lines] : {std::pair{"一二三四五六", 2},
                                    {"to be or not to", 2},
                                    {"一二三四五。", 2},
                                    {"one\ntwo\n", 2},
                                    {"一二三四五", 1}}) {
    Label label(font, text);
    label.set_wrap_width(205);
    EXPECT_LE(label.size().width, 205) << text;
    EXPECT_EQ(label.size().height, lines * font->line_height()) << text;
  }
  Label label(font, "一二三四五六");
  // Six characters are wider than 120 here, so the label shrinks to exactly that width.
  label.set_fit_width(120);
  EXPECT_DOUBLE_EQ(label.size().width, 120);
  // The font has no picture for this character, and that is logged, not passed over in silence.
  label.set_text("\U0001F600");
  EXPECT_TRUE(take_error("no glyph"));
}

TEST_F(WidgetTest, AFieldTakesWhatIsTypedAfterATap) {
  show(R"({"children": [{"type": "field", "name": "name", "size": [200, 60], "maxLength": 3}]})");
  // Typed before the field was tapped, so it goes nowhere.
  engine.stage.type("x");
  device.tap(kScreenCentre);
  // The limit of 3 counts characters, not bytes: "a泡泡" fills the field and the next one is
  // dropped. The backspace then takes away one whole character.
  for (const char* typed : {"a", "泡泡", "泡", "\b"}) engine.stage.type(typed);
  EXPECT_EQ(widget<TextField>(*root, "name")->text(), "a泡");
}

TEST_F(WidgetTest, ABarShowsItsShareAndAToggleItsNextItem) {
  show(R"({"children": [{"type": "bar", "image": "images/1.png", "percent": 50}]})");
  // The picture is centred at 360, so at 50 percent a point 10 to the left is filled and one 10 to
  // the right is empty.
  EXPECT_NE(pixel({350, 640}), kBlack);
  EXPECT_EQ(pixel({370, 640}), kBlack);

  const auto item = [&](const char* picture) {
    return std::make_shared<MenuItem>(engine.assets.sprite(picture), nullptr);
  };
  const auto toggle = scene->add_child(
      std::make_shared<MenuToggle>(std::vector{item("images/1.png"), item("images/5.png")}));
  toggle->set_position({100, 100});
  // Taken before the tap, so that the second item can be told from the first by colour.
  const Color first = pixel({75, 95});
  device.tap({100, 100});
  EXPECT_EQ(toggle->selected_index(), 1u);
  EXPECT_NE(pixel({75, 95}), first);
}

TEST_F(WidgetTest, AMissingOrMalformedFileIsLoggedByNameAndShowsNothing) {
  // One loader for each kind of file. Each must give back something the scene can take even when
  // the file is bad, because its result is added without a check.
  const std::map<std::string, std::function<std::shared_ptr<Node>(const std::string&)>> loaders{
      {".png", [&](const auto& name) { return engine.assets.sprite(name); }},
      {".json", [&](const auto& name) { return engine.assets.layout(name); }},
      {".plist", [&](const auto& name) { return engine.assets.particles(name, engine.random); }},
      {".fnt", [&](const auto& name) {
         return std::make_shared<Label>(engine.assets.bitmap_font(name), "1");
       }}};
  for (const auto& [ending, load] : loaders) {
    write_asset("garbage" + ending, "char id=<{");
    // Valid JSON with a misspelled key: the layout loader must report it and not skip the unknown
    // word. For the other three kinds it is one more file in the wrong format.
    write_asset("typo" + ending, R"({"type": "label", "txet": "a"})");
    for (const std::string name : {"missing", "garbage", "typo"}) {
      scene->add_child(load(name + ending));
      EXPECT_TRUE(take_error(name + ending)) << name << ending;
    }
  }
  // The first 100 bytes still hold a PNG's signature and size, so the fault lies in the pixels
  // alone. The error is looked for only after a screenshot has drawn the sprite.
  write_asset("cut.png", engine.files.read("images/1.png")->substr(0, 100));
  scene->add_child(engine.assets.sprite("cut.png"));
  engine.screenshot();
  EXPECT_TRUE(take_error("cut.png"));
  // Takes the place of the game's own outline font, and a label must still come out of it.
  write_asset("fonts/outline.ttc", "no font");
  scene->add_child(std::make_shared<Label>(engine.assets.outline_font({}), "a"));
  EXPECT_TRUE(take_error("fonts/outline.ttc"));
  // A name that is not found still yields a label that can be written to, so the caller needs no
  // check of its own.
  widget<Label>(*scene, "absent")->set_text("a");
  EXPECT_TRUE(take_error("absent"));
  // Past what can be drawn, each is refused too: no opacity past solid, no print of 0 points or
  // wider than half the screen, no rim wider than the letters are tall, no line of a field longer
  // than one picture holds, and no side that is negative or of tens of thousands of screens.
  for (const auto& [type, key, number] : {std::tuple{"panel", "opacity", "127.5"},
                                          {"panel", "opacity", "256"},
                                          {"panel", "depth", "1e+20"},
                                          {"label", "points", "1e+20"},
                                          {"label", "points", "-5"},
                                          {"label", "points", "0.0"},
                                          {"label", "points", "361.0"},
                                          {"label", "outlineWidth", "1073741824"},
                                          {"label", "outlineWidth", "-1"},
                                          {"label", "outlineWidth", "31"},
                                          {"field", "maxLength", "-1"},
                                          {"field", "maxLength", "257"},
                                          {"panel", "size", "[10,-1]"},
                                          {"panel", "size", "1e+20"},
                                          {"scroll", "inner", "[65537,10]"},
                                          {"picture", "slice", "[0,0,-4,0]"},
                                          {"label", "wrap", "-1.0"},
                                          {"label", "fit", "1e+20"}}) {
    // The number is kept as text, so the error can be compared with exactly what was written, such
    // as "number.json: label points 361.0". The doubled braces stand for single ones in the
    // result.
    write_asset("number.json", fmt::format(R"({{"type": "{}", "{}": {}}})", type, key, number));
    // Each round writes the same file name, and without this the layout of the round before could
    // be used again.
    engine.assets.forget_layouts();
    scene->add_child(engine.assets.layout("number.json"));
    EXPECT_TRUE(take_error(fmt::format("number.json: {} {}", key, number))) << key;
  }
  for (const auto& [key, number] : {std::pair{"count", "2.5"},
                                    {"count", "-1"},
                                    {"count", "10001"},
                                    {"startSize", "-1"},
                                    {"startSizeVariance", "1e20"},
                                    {"endSize", "-0.5"}}) {
    // Each case gets its own file, such as count2.5.plist, whose error must then read
    // "count2.5.plist: count 2.5".
    const std::string name = fmt::format("{}{}.plist", key, number);
    write_asset(name, fmt::format("<plist><dict><key>texture</key><string>images/1.png</string>"
                                  "<key>{}</key><real>{}</real></dict></plist>",
                                  key, number));
    scene->add_child(engine.assets.particles(name, engine.random));
    EXPECT_TRUE(take_error(fmt::format("{}: {} {}", name, key, number))) << key;
  }
  for (const auto& [key, number] :
       {std::pair{"lineHeight", "-76"}, {"x", "-2"}, {"width", "65537"}}) {
    // Starts from numbers that are in order and replaces one, so the error can come only from that
    // one. The id 49 in the file below is the character "1" that the label shows.
    std::map<std::string, std::string> written{{"lineHeight", "76"}, {"x", "2"}, {"width", "9"}};
    written[key] = number;
    const std::string name = fmt::format("{}{}.fnt", key, number);
    write_asset(name, fmt::format("common lineHeight={}\npage file=\"images/1.png\"\n"
                                  "char id=49 x={} y=2 width={} height=9 xoffset=0 yoffset=0 "
                                  "xadvance=9\n",
                                  written["lineHeight"], written["x"], written["width"]));
    scene->add_child(std::make_shared<Label>(engine.assets.bitmap_font(name), "1"));
    EXPECT_TRUE(take_error(fmt::format("{}: {} {}", name, key, number))) << key;
  }
  // The nodes from the refused files are in the scene by now, and drawing them must leave this
  // corner black.
  device.frames(2);
  EXPECT_EQ(pixel({0, 0}), kBlack);
}

}  // namespace
}  // namespace qm
