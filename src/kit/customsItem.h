#pragma once

#include "kit/ListItem.h"
#include "kit/OlderGame.h"

namespace qm {

// A stage's card, for the carousel.
class customsItem : public ListItem {
 public:
  static constexpr Size kSize{456, 262};

  struct Data {
    std::string picture;  // without its ending, as is the title
    std::string title;
    int score;
    int stars;  // in halves
    int number;
  };

  customsItem(GameWorld& world, OlderGame& game, const Data& data);
  static std::shared_ptr<customsItem> create(GameWorld& world, OlderGame& game, const Data& data) {
    return std::make_shared<customsItem>(world, game, data);
  }

  // Moves it sideways only. The farther from the middle of the screen it stood, the smaller it
  // gets.
  void setViewPosition(Vec2 position);
  // Enters the stage.
  void CallBackFun();
  // Despite its name: the stage is open.
  bool isClose() const { return game_.stage(Num).is_open; }

  // A card takes no touches until this is called, so that they reach the carousel.
  void registerScriptTapHandler() override { hook_tap("customsItem"); }
  void unregisterScriptTapHandler() { view->set_touch_enabled(false); }

  const int Num;
  const int score;
  const int stars;
  const std::shared_ptr<Node> image = view;
  std::shared_ptr<Sprite> bgimage;
  std::shared_ptr<Sprite> nameimage;
  std::shared_ptr<Sprite> closeimage;  // none on an open stage

 private:
  void add_stars();

  OlderGame& game_;
};

}  // namespace qm
