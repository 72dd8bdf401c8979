#pragma once

#include "actors/Armature.h"

namespace qm {

class ExtMenuItemImage;

// A developer's scene on the model layer: a boss, a free figure, a button that stirs both and the
// user's name. It shows for as long as it lives; the game never makes one.
class TestScene {
 public:
  explicit TestScene(GameWorld& world);
  TestScene(const TestScene&) = delete;
  ~TestScene();

 private:
  void add_boss();
  void add_figure(Node& layer);
  void add_button(Node& layer);
  void add_name(Node& layer);
  void tapped();

  GameWorld& world_;
  std::shared_ptr<Armature> boss_;
  Owned<Skeleton> figure_;
  std::shared_ptr<ExtMenuItemImage> button_;
  Owned<> name_;
};

}  // namespace qm
