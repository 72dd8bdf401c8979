#pragma once

#include "engine/widgets/MenuItem.h"
#include "ui/AbstractNode.h"

namespace qm {

// What the buttons built in code share: a view that holds one menu item, whose tap is the click.
class MenuWidget : public AbstractNode {
 public:
  explicit MenuWidget(std::shared_ptr<MenuItem> item) : image(std::move(item)) {
    view = std::make_shared<Node>();
    view->add_child(image);
  }

  void registerScriptTapHandler() override {
    image->set_tap_handler([handle = weak_from_this()] {
      if (const auto self = handle.lock()) static_cast<MenuWidget&>(*self).tapped();
    });
  }
  void unregisterScriptTapHandler() { image->set_tap_handler(nullptr); }

  const std::shared_ptr<MenuItem> image;

 protected:
  virtual std::optional<bool> tapped() { return click(); }
};

}  // namespace qm
