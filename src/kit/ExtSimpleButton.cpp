/*
 * Builds a menu button from three frames of one set, and logs the registering of its tap handler
 * and each tap before passing them on to MenuWidget.
 */
#include "kit/ExtSimpleButton.h"

#include "engine/base/log.h"
#include "kit/ResMgr.h"

namespace qm {

std::shared_ptr<ExtSimpleButton> ExtSimpleButton::create(Engine& engine, std::string_view set,
                                                         int normal, int selected, int disabled) {
  const auto face = [&](int key) {
    // A frame that cannot be found becomes an empty one, so a missing picture does not stop the
    // button from being made.
    return std::make_shared<Sprite>(ResMgr::GetUIFrame(engine, set, key).value_or(Frame{}));
  };
  auto button = std::make_shared<ExtSimpleButton>(
      std::make_shared<MenuItem>(face(normal), face(selected), face(disabled)));
  button->registerScriptTapHandler();
  return button;
}

void ExtSimpleButton::registerScriptTapHandler() {
  cclog("self.view:registerScriptTapHandler++++++++++++++++");
  MenuWidget::registerScriptTapHandler();
}

std::optional<bool> ExtSimpleButton::tapped() {
  cclog("baseScriptTouchHandler：ExtSimpleButton");
  return click();
}

}  // namespace qm
