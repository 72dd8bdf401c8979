#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace qm {

// Makes a layout's widget behave as every button of the game does: dark while pressed, and a click
// on release. The behaviour stays with the widget, so a wrapper that is not needed again can be
// dropped. Without a widget every operation does nothing.
class GUIbutton {
 public:
  using ClickFunction = std::function<void()>;

  GUIbutton() = default;
  static GUIbutton create(std::shared_ptr<Node> widget, ClickFunction click = nullptr,
                          std::optional<qm::Action> press = std::nullopt);

  void setTouchClickFun(ClickFunction click);
  // Runs on press in place of the tint.
  void setTouchClickEffectAction(qm::Action press) { *Action = std::move(press); }
  void setTouchEnabled(bool is_enabled);
  // Also hides a disabled button.
  void setEnabled(bool is_enabled);
  void setPosition(Vec2 position);

  std::shared_ptr<Node> button;

 private:
  std::shared_ptr<std::optional<qm::Action>> Action = std::make_shared<std::optional<qm::Action>>();
};

}  // namespace qm
