#pragma once

#include "kit/ResMgr.h"
#include "ui/AbstractNode.h"

namespace qm {

// An interface frame of which only an inner rectangle stretches.
class ExtScale9Sprite : public AbstractNode {
 public:
  // The rectangle counts from the frame's top-left corner.
  static std::shared_ptr<ExtScale9Sprite> create(Engine& engine, std::string_view set, int key,
                                                 const Rect& inner) {
    auto widget = std::make_shared<ExtScale9Sprite>();
    const auto sprite =
        std::make_shared<Sprite>(ResMgr::GetUIFrame(engine, set, key).value_or(Frame{}));
    const auto [width, height] = sprite->size();
    sprite->set_slices({inner.x, inner.y, width - inner.right(), height - inner.top()});
    widget->view = sprite;
    return widget;
  }

  void setContentSize(Size size) {
    if (view) view->set_size(size);
  }
};

}  // namespace qm
