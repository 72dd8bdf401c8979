/*
 * Sets up the game for the actor tests: writes models, pictures and a font into the overlay,
 * starts the game, hides its windows and puts the fake level in place. The sheet of "figure" is
 * laid out so that a frame's x alone tells its action, which playing() reads back. effects() and
 * labels() pick out what is visible on the effect layer.
 */
#include "ActorsTest.h"

#include "core/GameManager.h"
#include "engine/host/folders.h"
#include "engine/text/Label.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

// The frames of action n begin at x = 2n and 2n + 1 on the sheet.
Strings figure_actions() {
  // The order is the numbering: seven states in five directions give 35 actions, so "walk_right"
  // is action 2 * 5 + 2 = 12, with its frames at x = 24 and 25.
  Strings actions;
  for (const char* state : {"stand", "garb", "walk", "attack", "attack1", "attack2", "attack3"}) {
    for (const char* direction : {"down", "rightup", "right", "rightdown", "up"}) {
      actions.push_back(fmt::format("{}_{}", state, direction));
    }
  }
  return actions;
}

std::string figure_frames() {
  std::string frames;
  std::string actions;
  int x = 0;
  for (const auto& action : figure_actions()) {
    const char* comma = x == 0 ? "" : ",";
    frames += fmt::format("{}[1,{},0,60,90,0,0],[1,{},0,60,90,0,0]", comma, x, x + 1);
    // The action map counts frames from 1, so action 12, at x = 24, gets [25,26].
    actions += fmt::format(R"({}"{}":[{},{}])", comma, action, x + 1, x + 2);
    x += 2;
  }
  return fmt::format(R"({{"frames":[{}],"action_map":{{{}}}}})", frames, actions);
}

// Every character looks like the first digit of the battle's figures.
std::string damage_font() {
  std::string font = "common lineHeight=76\npage file=\"shibai.png\"\n";
  for (const int code : std::string_view("HP-0123456789")) {
    // `code` is the character's number, not the character. An advance of 45 under a width of 55
    // lets neighbours overlap by 10.
    font += fmt::format("char id={} x=2 y=2 width=55 height=76 xoffset=0 yoffset=0 xadvance=45\n",
                        code);
  }
  return font;
}

}  // namespace

ActorsTest::ActorsTest() {
  supply_files();
  launch();
  for (const auto& key : windows()) world().ui_manager->hide_window(key);
  world().game_manager->setEffSongState(true);

  ActionLevel& supplied = actors().level;
  // One object fills all four roles, so what a test sets on `level` is seen through each of them.
  supplied.game_gamemap = level;
  supplied.session = level;
  supplied.scoreboard = level;
  supplied.armoury = level;
}

void ActorsTest::supply_files() {
  namespace fs = std::filesystem;
  fs::copy(fixture_folder("actors/fixtures"), overlay.path(), fs::copy_options::recursive);
  // Copies a file from the assets folder into the overlay under the name that the tests need; a
  // missing one throws.
  const auto borrow = [this](const std::string& name, const std::string& cooked) {
    write_asset(name, read_file(assets_folder() / cooked).value());
  };

  write_asset("models/figure.json", figure_frames());
  // Wide enough for the last frame, which begins at x = 69 and ends at 129.
  Image(140, 90, {240, 160, 60}).save(overlay.path() / "models/figure_1.png");
  for (const std::string effect : {"effect1", "effect2", "effect3", "effect6", "flash"}) {
    // Three steps that all show the same single frame.
    write_asset(
        "models/" + effect + ".json",
        R"({"frames": [[1, 0, 0, 75, 75, 0, 0]], "action_map": {"playeffect": [1, 1, 1]}})");
    borrow("models/" + effect + "_1.png", "images/5.png");
  }
  for (const std::string picture : {"aa", "good", "bed", "begin", "ball", "31"}) {
    borrow("images/" + picture + ".png", "images/6.png");
  }
  for (const char* picture : {"images/skill1.png", "images/skill2.png", "images/skill3.png"}) {
    Image(40, 40, kWhite).save(overlay.path() / picture);
  }
  borrow("ui/common_1.png", "images/7.png");
  write_asset("fonts/shibai.fnt", damage_font());
  borrow("fonts/shibai.png", "images/shuzi.png");
}

std::string ActorsTest::playing(const Entity& actor) {
  const Frame& frame = dynamic_cast<Sprite&>(*actor.get_real_sprite()->children().front()).frame();
  // Halving makes both frames of an action equal: x = 24 and x = 25 give 12, "walk_right".
  return frame.texture ? figure_actions().at(static_cast<std::size_t>(frame.rect.x) / 2) : "<none>";
}

std::vector<std::shared_ptr<Node>> ActorsTest::effects(const std::string& picture) {
  const auto texture = game->engine().assets.texture(picture);
  // A copy, so the erasing below leaves the layer itself alone.
  auto nodes = world().layer_manager->get_layer_effect().children();
  std::erase_if(nodes, [&](const auto& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node.get());
    return !sprite || !sprite->is_visible() || sprite->frame().texture != texture;
  });
  return nodes;
}

Strings ActorsTest::labels() {
  Strings texts;
  for (const auto& node : world().layer_manager->get_layer_effect().children()) {
    const auto* label = dynamic_cast<const Label*>(node.get());
    if (label && label->is_visible()) texts.push_back(label->text());
  }
  return texts;
}

}  // namespace qm
