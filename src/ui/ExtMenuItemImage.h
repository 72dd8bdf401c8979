#pragma once

#include "core/GameWorld.h"
#include "ui/MenuWidget.h"

namespace qm {

// A button of two or three pictures that plays the key sound.
class ExtMenuItemImage : public MenuWidget {
 public:
  ExtMenuItemImage(GameWorld& world, std::shared_ptr<MenuItem> item)
      : MenuWidget(std::move(item)), world_(world) {}

  // An empty name: no disabled picture.
  static std::shared_ptr<ExtMenuItemImage> create(GameWorld& world, std::string_view normal,
                                                  std::string_view selected,
                                                  std::string_view disabled = {});
  static std::shared_ptr<ExtMenuItemImage> createWithFrame(GameWorld& world,
                                                           std::shared_ptr<Node> normal,
                                                           std::shared_ptr<Node> selected,
                                                           std::shared_ptr<Node> disabled = {});

  void setID(int id) { ID = id; }
  std::optional<int> getID() const { return ID; }

  // For an owner that feeds it the finger: false once that has strayed too far for a tap.
  bool getisdown() const { return isdown; }
  void touch_began(Vec2 point);
  void touch_moved(Vec2 point);
  void touch_ended(Vec2) {}

 protected:
  std::optional<bool> tapped() override;

 private:
  GameWorld& world_;
  std::optional<int> ID;
  bool isdown = true;
  std::optional<Vec2> touchBeginPoint;
};

}  // namespace qm
