#pragma once

#include "kit/ComponentUtil.h"
#include "support/fixtures.h"
#include "ui/GameUIManager.h"

namespace qm {

// Holds what a test puts into it, and writes down what it is asked to do.
struct NotingGame : OlderGame {
  Stage stage(int number) const override {
    return stages.contains(number) ? stages.at(number) : Stage{};
  }
  void enter_stage(int number) override { note("enter {}", number); }
  Gun gun(int id) const override { return guns.at(id); }
  int star_total() const override { return 17; }
  int fight_life() const override { return life; }
  void set_fight_life(int value) override { life = value; }
  void set_shop_stage(int stage, int type) override { note("shop stage {} type {}", stage, type); }
  void set_shop_tab(int tab) override { note("shop tab {}", tab); }
  void set_shop_close_function(std::function<void()> function) override { close_shop = function; }
  void set_buygoods_stage(int type, int stage) override {
    note("buygoods type {} stage {}", type, stage);
  }
  void set_friendMes_friend(const std::string& id, const std::string& name) override {
    note("write to {} {}", id, name);
  }

  template <typename... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    notes.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::map<int, Stage> stages;
  std::map<int, Gun> guns;
  int life = 2;
  std::function<void()> close_shop;
  Strings notes;
};

// The game with a blank sheet on screen, and blank windows under the older game's keys. The kit's
// pictures are made from the game's own; its picture folder is "old".
class OlderKitTest : public GameTest {
 protected:
  static constexpr Color kGround{110, 170, 200};

  OlderKitTest();

  // A picture of "CUI/quillmarsh/uiimages/", stretched inside a border.
  Image borrowed(const std::string& picture, Size size, double border = 0);
  void supply(const std::string& name, const Image& image);
  void supply(const std::string& name, const std::string& picture, Size size, double border = 0) {
    supply(name, borrowed(picture, size, border));
  }
  void supply_font(const std::string& name);

  template <typename Widget>
  std::shared_ptr<Widget> put(std::shared_ptr<Widget> widget, Vec2 position) {
    sheet->add_child(widget->view)->set_position(position);
    return widget;
  }
  void tap(const MenuWidget& button) { game->tap(button.image->screen_box().centre()); }

  static Color pixel(const Image& screen, Vec2 point);
  // Of what is visible under a node, in the order of drawing.
  static Strings texts(const Node& node);
  // The places in a node of its visible children that show that picture.
  std::vector<Vec2> places(const Node& node, const std::string& picture);

  NotingGame older;
  std::shared_ptr<Node> sheet;

 private:
  std::optional<GameUIManager> windows_;
};

}  // namespace qm
