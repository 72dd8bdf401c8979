#pragma once

#include "kit/ListItem.h"

namespace qm {

// A message in a chat, as wide as the screen: the player's own on the right, others' on the left.
class chatItem : public ListItem {
 public:
  chatItem(GameWorld& world, std::string name, std::string text, std::int64_t time);
  static std::shared_ptr<chatItem> create(GameWorld& world, std::string name, std::string text,
                                          std::int64_t time) {
    return std::make_shared<chatItem>(world, std::move(name), std::move(text), time);
  }

  void set_parent(Node& parent) { parent.add_child(view); }
  void set_position(Vec2 position) { setPosition(position); }
  void on_remove() { view->remove_from_parent(); }
  double get_height() const;

  // In bytes, of which three that are not ASCII count as one, as a Chinese character's do.
  static int length(std::string_view text);
  // Of a text's box, and of the bubble around that.
  static Size getchatsize(std::string_view text);
  static Size getbgsize(std::string_view text);
  // It is the stored nickname.
  bool checkName(std::string_view name) const;

  static constexpr double totalheight = 80;
  const std::string namestr;
  const std::string chatstr;
  const std::int64_t chattime;
  std::shared_ptr<Label> namelable;
  std::shared_ptr<Label> chatlable;
  std::shared_ptr<Sprite> chatbg;

 private:
  void add_bubble(bool is_own);
  void add_message();
};

}  // namespace qm
