/*
 * Declares a menu button that create() assembles from frame keys, and whose two overrides log
 * before they hand on to the base class.
 */
#pragma once

#include "engine/Engine.h"
#include "ui/MenuWidget.h"

namespace qm {

// A silent button of three interface frames.
class ExtSimpleButton : public MenuWidget {
 public:
  using MenuWidget::MenuWidget;

  static std::shared_ptr<ExtSimpleButton> create(Engine& engine, std::string_view set, int normal,
                                                 int selected, int disabled);

  void registerScriptTapHandler() override;

 protected:
  std::optional<bool> tapped() override;
};

}  // namespace qm
