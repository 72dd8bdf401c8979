#pragma once

#include "engine/Assets.h"
#include "engine/base/log.h"
#include "ui/MenuWidget.h"

namespace qm {

// A silent button of one picture, which darkens while it is pressed.
class ExMenuItemOneImage : public MenuWidget {
 public:
  using MenuWidget::MenuWidget;

  static std::shared_ptr<ExMenuItemOneImage> create(Assets& assets, std::string_view picture) {
    cclog("ExMenuItemOneImage:__init");
    const auto pressed = assets.sprite(picture);
    pressed->set_tint({80, 80, 80});
    auto button = std::make_shared<ExMenuItemOneImage>(
        std::make_shared<MenuItem>(assets.sprite(picture), pressed));
    button->registerScriptTapHandler();
    return button;
  }
};

}  // namespace qm
