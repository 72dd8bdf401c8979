#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "drive/LogCapture.h"

namespace qm {

using Strings = std::vector<std::string>;

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

// A test that fails on every error in the log that it has not taken.
class LogTest : public testing::Test {
 protected:
  ~LogTest() override;

  // How many lines hold that text.
  int logged(std::string_view text) const;
  // Whether an error holds that text. All that do no longer fail the test.
  bool take_error(std::string_view text);

  // A file that the engines started from now on find before the cooked one.
  void write_asset(const std::string& name, std::string_view content) const;
  // A folder under tests/.
  static std::filesystem::path fixture_folder(const std::string& name);

  LogCapture log;
  TemporaryFolder save;
  TemporaryFolder overlay;
  HeadlessOptions options{.data = save.path(), .overlay = overlay.path()};
};

// An engine running an empty scene.
class EngineTest : public LogTest {
 protected:
  EngineTest() { engine.stage.run_scene(scene); }

  // What the screen shows at a point of the design space.
  Color pixel(Vec2 point);

  Headless device{options};
  Engine& engine = device.engine();
  const std::shared_ptr<Node> scene = std::make_shared<Node>();
};

// The whole game. Set `options`, then launch it.
class GameTest : public LogTest {
 protected:
  // Ends the game that runs, if any, and starts one on the same save and at the same time of day.
  // `options.stored` is written and then cleared.
  void launch();
  // Goes on to the end of the logo.
  void launch_to_map();

  GameWorld& world() { return game->world(); }
  LocalStore& store() { return game->engine().store; }

  Strings windows() { return game->windows(); }
  bool shows(std::string_view name) { return game->find(name).has_value(); }
  // Of the k-th widget of that name on screen; "<none>" when there is none.
  std::string text(std::string_view name, int k = 1);
  // How often that sound has been played.
  int heard(std::string_view sound);
  // Draws the screen. When QUILLMARSH_SHOTS names a folder, the picture is also kept there under
  // the test's name, to be looked at.
  Image draw();

  std::optional<Harness> game;
};

}  // namespace qm
