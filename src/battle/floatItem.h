#pragma once

#include "core/GameWorld.h"
#include "progress/ItemId.h"

namespace qm {

enum class RewardKind { gold = 1, tool = 2 };

// The reward of a gold or tool bubble, which flies to its counter and pays out on arrival.
class floatItem {
 public:
  floatItem(GameWorld& world, RewardKind kind);

  void set_parent(Node& parent) { parent.add_child(view.get(), 50); }
  void set_position(Vec2 position) { view->set_position(position); }
  void go_float();
  // For a battle that ends first: the profile gets its due, and the battle nothing.
  void pay_early();
  void on_remove() { view->remove_from_parent(); }
  bool is_removed() const { return !view->parent(); }

 private:
  ItemId getranItem() const { return world_.engine.random.pick(kTools); }
  void pay_profile() const;
  void arrive();

  GameWorld& world_;
  const RewardKind type;
  const ItemId itemtype;
  Owned<> view = std::make_shared<Node>();
};

}  // namespace qm
