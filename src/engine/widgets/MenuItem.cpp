/*
 * Shows one of several child nodes according to touch and availability, and calls a handler on a
 * click. Each change of state ends in refresh(), which the toggle overrides to choose among whole
 * items.
 */
#include "engine/widgets/MenuItem.h"

namespace qm {

MenuItem::MenuItem(std::shared_ptr<Node> normal, std::shared_ptr<Node> selected,
                   std::shared_ptr<Node> disabled)
    : normal_(std::move(normal)), selected_(std::move(selected)), disabled_(std::move(disabled)) {
  for (const auto& face : {normal_, selected_, disabled_}) {
    if (face) adopt(face);
  }
  MenuItem::refresh();
}

void MenuItem::adopt(const std::shared_ptr<Node>& face) {
  // The first face gives the item its size, so the order of adoption matters; later ones are only
  // centred in it.
  if (children().empty()) {
    set_anchor({0.5, 0.5});
    set_size(face->size());
    set_touch_enabled(true);
  }
  face->set_anchor({0.5, 0.5});
  face->set_position(size().centre());
  face->set_touch_enabled(false);
  add_child(face);
}

void MenuItem::set_available(bool is_available) {
  // Comes before refresh(), which reads this flag to choose the disabled node.
  set_touch_enabled(is_available);
  if (!disabled_) set_enabled(is_available);
  refresh();
}

void MenuItem::set_pressed(bool is_pressed) {
  is_pressed_ = is_pressed;
  refresh();
}

void MenuItem::refresh() {
  const auto& shown = disabled_ && !is_touch_enabled() ? disabled_
                      : selected_ && is_pressed_       ? selected_
                                                       : normal_;
  for (const auto& face : {normal_, selected_, disabled_}) {
    if (face) face->set_visible(face == shown);
  }
}

void MenuItem::touched(const Touch& touch) {
  set_pressed(touch.is_over && !touch.is_last());
  if (touch.is_click()) tapped();
}

void MenuItem::tapped() {
  // Calls a copy, so that the handler may set another one without destroying itself while it runs.
  if (const auto handler = on_tap_) handler();
}

MenuToggle::MenuToggle(std::vector<std::shared_ptr<MenuItem>> items) : items_(std::move(items)) {
  for (const auto& item : items_) adopt(item);
  MenuToggle::refresh();
}

void MenuToggle::set_selected_index(std::size_t index) {
  // Wraps round: with three items, 3 becomes 0. An empty list would divide by zero.
  index_ = index % items_.size();
  refresh();
}

void MenuToggle::tapped() {
  set_selected_index(index_ + 1);
  MenuItem::tapped();
}

void MenuToggle::refresh() {
  for (const auto& item : items_) {
    item->set_visible(item == items_[index_]);
    // The items take no touches themselves since adopt(), so the toggle passes its pressed state
    // on.
    item->set_pressed(is_pressed());
  }
}

}  // namespace qm
