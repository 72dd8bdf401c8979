#pragma once

#include <functional>
#include <string>

namespace qm {

// What the list items need of the older game that they were made for, one of stages, guns and
// friends. This game holds none of it; whoever makes an item hands one in, and keeps it for as
// long.
class OlderGame {
 public:
  struct Stage {
    int score = 0;
    int half_stars = 0;  // 0 to 10, on a card of the carousel
    int stars = 0;       // 0 to 3, on a stage button
    bool is_open = false;
    bool has_boss = false;
  };

  struct Gun {
    std::string picture;
    int wuxian = 0;  // the stars that earn it unlimited bullets
    bool is_usable = false;
    bool is_in_use = false;
    bool is_unlimited = false;
  };

  virtual ~OlderGame() = default;

  virtual Stage stage(int number) const = 0;
  virtual void enter_stage(int number) = 0;
  virtual Gun gun(int id) const = 0;
  virtual int star_total() const = 0;
  virtual int fight_life() const = 0;
  virtual void set_fight_life(int life) = 0;

  // Its windows' own functions. Showing and hiding them goes through `GameUIManager`.
  virtual void set_shop_stage(int stage, int type) = 0;
  virtual void set_shop_tab(int tab) = 0;
  virtual void set_shop_close_function(std::function<void()> function) = 0;
  virtual void set_buygoods_stage(int type, int stage) = 0;
  virtual void set_friendMes_friend(const std::string& id, const std::string& name) = 0;
};

}  // namespace qm
