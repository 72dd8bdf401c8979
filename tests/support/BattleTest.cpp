/*
 * Builds a one-level game from a short field description and lets battle tests shoot, wait and
 * read the field back as text. Entering writes the level file before the launch, and starting also
 * waits until the gun is ready and the field has come down. Shots are aimed at cells, which are
 * turned into screen points with the field's current top and offset. Waiting runs frame by frame
 * with a limit, so a battle that gets stuck fails instead of hanging.
 */
#include "support/BattleTest.h"

#include <nlohmann/json.hpp>

#include "core/LayerManager.h"
#include "engine/text/Label.h"
#include "progress/GamePlayer.h"

namespace qm {
namespace {

// Three minutes of play, counted in frames.
constexpr int kPatience = 180 * kStepsPerSecond;
constexpr std::size_t kFewestRows = 13;

// Dyes become letters, so number 1 is a and 3 is c. Other faces index the text: 1 to 9 are digits,
// 10 to 12 are $, # and B. Face 0 would look like an empty cell.
char mark_of(BallFace face) {
  if (is_dye(face)) return static_cast<char>('a' + number_of(colour_of_dye(face)) - 1);
  return ".123456789$#B"[number_of(face)];
}

// A hidden node cuts off its whole branch, even children that are marked visible themselves.
// Parents are visited before their children.
void each_visible(const Node& node, const std::function<void(const Node&)>& visit) {
  if (!node.is_visible()) return;
  visit(node);
  for (const auto& child : node.children()) each_visible(*child, visit);
}

}  // namespace

void BattleTest::enter(const Field& field) {
  Rows grid = field.grid;
  // Short fields are filled up with empty rows to 13; longer ones keep their length.
  grid.resize(std::max(grid.size(), kFewestRows), ".........");
  const nlohmann::json record{{"id", 1},
                              {"screenNum", field.screens},
                              {"winType", field.boss_life > 0 ? 2 : 1},
                              {"ballNum", {4, 5, 6, 7}},
                              {"ballControl", grid},
                              {"shootlist", field.queue},
                              {"boss", {{"index", 2}, {"life", field.boss_life}}},
                              {"scoreLevel", {100, 200, 300}}};
  write_asset("levels/01.json", record.dump());
  launch();
  game->start_level(1);
}

void BattleTest::start(const Field& field) {
  enter(field);
  // Being ready to shoot is not enough: the lowest row must also have come below 815 on the
  // screen.
  frames_until([this] { return may_shoot() && shared().get_bottomLine() + offset() < 815; });
}

Rows BattleTest::rows() {
  Rows grid;
  for (const auto& bubble : shared().gethitchlist()) {
    const Vec2 centre = bubble->get_position();
    // Rows count downwards from the top, while y grows upwards. A centre at x = 115 gives column 1
    // + 75 / 75 = 2. Rounding down alone would hide a bubble off its place, so the exact centre is
    // compared afterwards.
    const int row = 1 + static_cast<int>((shared().topheight - centre.y) / kRowPitch);
    const int column = std::clamp(1 + static_cast<int>((centre.x - 40) / 75), 1, kColumns);
    EXPECT_EQ(centre, cell_centre(row, column, shared().topheight));
    // Grows only as far as the lowest bubble, so empty rows below it are not returned. This has to
    // come before the reference into the grid is taken.
    grid.resize(std::max<std::size_t>(grid.size(), row), ".........");
    char& mark = grid.at(row - 1)[column - 1];
    EXPECT_EQ(mark, '.') << "two bubbles in row " << row << ", column " << column;
    mark = mark_of(bubble->getface());
  }
  return grid;
}

int BattleTest::frames_until(const std::function<bool()>& holds) {
  int frames = 0;
  // The condition is tested before each frame, so one that already holds returns 0.
  for (; frames < kPatience && !holds(); ++frames) game->frames(1);
  EXPECT_LT(frames, kPatience) << "it never happened";
  return frames;
}

void BattleTest::throw_at(Cell cell) {
  game->tap(cell_centre(cell.row, cell.column, shared().topheight) + Vec2{0, offset()});
}

void BattleTest::shoot_at(Cell cell) {
  throw_at(cell);
  // The end of the battle must stop the wait too, since the gun may not become ready again after
  // it.
  frames_until([this] { return shared().isWin != Outcome::playing || may_shoot(); });
}

void BattleTest::load(ItemId tool) {
  // The tool is added first, so that there is one to tap.
  world().player_manager->setItemAddCount(tool, 1);
  game->tap(fmt::format("tool{}", number_of(tool)));
  frames_until([this] { return may_shoot(); });
}

std::vector<const Sprite*> BattleTest::sprites(std::string_view name) {
  const auto texture = game->engine().assets.texture(name);
  std::vector<const Sprite*> found;
  each_visible(*game->engine().stage.scene(), [&](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Compares the texture itself, so one picture is found wherever in the scene it is used. The
    // pointers own nothing and are good only while their nodes live.
    if (sprite && sprite->frame().texture == texture) found.push_back(sprite);
  });
  return found;
}

Strings BattleTest::field_labels() {
  Strings texts;
  for (const Node* node : field_nodes()) {
    if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->text());
  }
  return texts;
}

std::vector<const Node*> BattleTest::field_nodes() {
  std::vector<const Node*> nodes;
  // Searches the battle's layer only, unlike the sprite search, which covers the whole scene.
  each_visible(world().layer_manager->get_layer_model(),
               [&](const Node& node) { nodes.push_back(&node); });
  return nodes;
}

}  // namespace qm
