#pragma once

#include "core/timer.h"
#include "kit/customsItem.h"

namespace qm {

// The carousel of the older game's eight stages. It follows the finger, then settles with the
// nearest card in the middle; a tap on that card opens its stage.
class CustomsLayer {
 public:
  CustomsLayer(GameWorld& world, OlderGame& game)
      : world_(world), game_(game), t(world.engine.scheduler) {}
  ~CustomsLayer() { distroy(); }

  void init();
  void addChildItems();
  // Shows it. After distroy() it is empty, until addChildItems().
  void addChild(Node& parent);
  void setVisible(bool is_visible);
  void update();
  void distroy();

  std::shared_ptr<Node> layer;
  std::vector<std::shared_ptr<customsItem>> itemslist;
  std::shared_ptr<customsItem> itemsTaget;  // in focus

 private:
  void make_layer();
  void shift_cards(double offset);
  void touch_began(Vec2 point);
  void touch_moved(Vec2 point);
  void touch_ended(Vec2 point);
  void enter_focused_stage();

  GameWorld& world_;
  OlderGame& game_;
  timer t;
  Vec2 touchbegin;
  Vec2 last_point_;
  bool istouch = false;
  bool isenter = false;  // so far the touch is a tap on the card in focus
};

}  // namespace qm
