#pragma once

#include "engine/scene/Node.h"

namespace qm {

// A button made in code from up to three nodes, of which it shows one. It is anchored at its centre
// and as large as the first.
class MenuItem : public Node {
 public:
  MenuItem(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
           std::shared_ptr<Node> disabled = nullptr);

  // Called when the finger is lifted over the item.
  void set_tap_handler(std::function<void()> handler) { on_tap_ = std::move(handler); }
  // An item that is not available takes no touches and shows its disabled node, if it has one.
  void set_available(bool is_available);
  void set_pressed(bool is_pressed);

 protected:
  MenuItem() = default;

  void touched(const Touch& touch) override;
  virtual void tapped();
  virtual void refresh();
  bool is_pressed() const { return is_pressed_; }
  void adopt(const std::shared_ptr<Node>& face);

 private:
  std::shared_ptr<Node> normal_;
  std::shared_ptr<Node> selected_;
  std::shared_ptr<Node> disabled_;
  std::function<void()> on_tap_;
  bool is_pressed_ = false;
};

// Shows one of several items, and the next one after each tap, before its handler is called.
class MenuToggle : public MenuItem {
 public:
  // At least one.
  explicit MenuToggle(std::vector<std::shared_ptr<MenuItem>> items);

  std::size_t selected_index() const { return index_; }
  void set_selected_index(std::size_t index);

 protected:
  void tapped() override;
  void refresh() override;

 private:
  std::vector<std::shared_ptr<MenuItem>> items_;
  std::size_t index_ = 0;
};

}  // namespace qm
