/*
 * Gives the tests their shared steps: starting and restarting a game, writing overlay files,
 * reading pixels, and counting log lines and sounds. The log and the temporary folders belong to
 * the base fixture, so they outlast a relaunch, which finds the same save again.
 */
#include "support/fixtures.h"

#include <fstream>

namespace qm {
namespace {

constexpr double kLogoSeconds = 3.3;

auto holds(std::string_view text) {
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

void PrintTo(Vec2 point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

// Runs after the members of derived fixtures are gone, so an error logged while a game shuts down
// counts too.
LogTest::~LogTest() { EXPECT_THAT(log.errors, testing::IsEmpty()); }

int LogTest::logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(log.lines, holds(text)));
}

bool LogTest::take_error(std::string_view text) {
  return std::erase_if(log.errors, holds(text)) > 0;
}

void LogTest::write_asset(const std::string& name, std::string_view content) const {
  const auto path = overlay.path() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::filesystem::path LogTest::fixture_folder(const std::string& name) {
  return std::filesystem::path(TESTS_FOLDER) / name;
}

Color EngineTest::pixel(Vec2 point) {
  // Design points count y upwards, image rows downwards: with a height of 1280, y 0 reads row
  // 1279.
  return engine.screenshot().pixel(static_cast<int>(point.x),
                                   static_cast<int>(kScreenSize.height - 1 - point.y));
}

void GameTest::launch() {
  // Read before emplace() destroys the old game and its clock.
  if (game) options.time = game->engine().clock.now();
  game.emplace(options);
  // Otherwise the next launch would write these values over what the game has saved since.
  options.stored.clear();
}

void GameTest::launch_to_map() {
  launch();
  game->seconds(kLogoSeconds);
}

std::string GameTest::text(std::string_view name, int k) {
  const auto widget = game->find(name, k);
  return widget ? widget->text() : "<none>";
}

Image GameTest::draw() {
  Image screen = game->engine().screenshot();
  const std::filesystem::path folder = Settings::from_environment().text("SHOTS");
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  if (!folder.empty()) screen.save(folder / (test + ".png"));
  return screen;
}

int GameTest::heard(std::string_view sound) {
  return static_cast<int>(std::ranges::count(game->sounds(), sound));
}

}  // namespace qm
