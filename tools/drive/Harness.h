#pragma once

#include "core/GameWorld.h"
#include "drive/Headless.h"

namespace qm {

class Game;

// A named node that the player can see.
struct SeenWidget {
  // A label's or a field's own text; "" for other widgets.
  std::string text() const;
  // A tap at its centre would reach it.
  bool is_touchable(const Stage& stage) const;

  std::string window;
  std::shared_ptr<Node> node;
};

// The whole real game, started on a headless engine.
class Harness : public Headless {
 public:
  explicit Harness(const HeadlessOptions& options = {});
  ~Harness();

  // Ends the game and starts another on the same engine, whose pictures stay loaded.
  void restart();

  Game& game() { return *game_; }
  GameWorld& world();

  // Bottom to top.
  std::vector<std::string> windows();
  std::vector<SeenWidget> widgets();
  // The k-th of that name, from 1, in the topmost window that shows one.
  std::optional<SeenWidget> find(std::string_view name, int k = 1);

  using Headless::tap;
  // Taps the centre of what find() gives. Throws std::runtime_error when that is nothing.
  void tap(std::string_view name, int k = 1);

  // Ends any battle, hides every window and starts that level, free of charge.
  void start_level(int id);

  // With sharing on: what the game has asked the desktop to open.
  std::vector<std::string> opened;

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace qm
