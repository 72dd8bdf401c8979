#pragma once

#include <optional>

#include "engine/gfx/Canvas.h"
#include "engine/host/Shell.h"

union SDL_Event;
struct SDL_MouseWheelEvent;

namespace qm {

class Engine;
class Stage;

// The real window, and the loop that feeds an engine with its input and with time.
class Desktop : public Shell {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Desktop(const std::string& title);

  Canvas& canvas() { return canvas_; }
  void set_icon(const Image& icon);

  // Returns when the window is closed or the game quits.
  void run(Engine& engine);

  void quit() override { has_quit_ = true; }
  void show_message(const std::string& title, const std::string& text) override;

 private:
  void handle(const SDL_Event& event, Stage& stage);
  void handle_window(const SDL_Event& event, Stage& stage);
  void wheel(const SDL_MouseWheelEvent& event, Stage& stage) const;
  Vec2 design_point(int x, int y) const;

  std::shared_ptr<SDL_Window> window_;
  Canvas canvas_;
  bool has_quit_ = false;
  bool is_minimised_ = false;
};

}  // namespace qm
