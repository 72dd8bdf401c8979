#pragma once

#include "kit/ListItem.h"
#include "kit/OlderGame.h"

namespace qm {

// A friend's row, with buttons to write to the friend and to part.
class friendItem : public ListItem {
 public:
  struct Data {
    std::string name;
    std::string id;
    std::string new_messages;  // a count
  };

  friendItem(GameWorld& world, OlderGame& game, Data data);
  static std::shared_ptr<friendItem> create(GameWorld& world, OlderGame& game, Data data);

  void SentMesFun();
  void DeleteFun();
  void setViewPosition(Vec2) {}
  void registerScriptTapHandler() override {}

  const std::string name;
  const std::string DeviceId;
  const std::string Num;
  const std::shared_ptr<Node> itembg = view;
  std::shared_ptr<MenuWidget> Btn;
  std::shared_ptr<MenuWidget> deleteBtn;

 private:
  OlderGame& game_;
};

}  // namespace qm
