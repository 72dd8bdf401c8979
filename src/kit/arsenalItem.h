/*
 * Joins a gun's picture and its state button in one list row and passes click functions on to
 * them, so that the owner of the row decides what a tap does.
 */
#pragma once

#include "kit/ListItem.h"
#include "kit/gunBtnbase.h"
#include "ui/ExtMenuItemImage.h"

namespace qm {

// A gun's row in the armoury.
class arsenalItem : public ListItem {
 public:
  arsenalItem(GameWorld& world, const OlderGame& game, int gun);
  static std::shared_ptr<arsenalItem> create(GameWorld& world, const OlderGame& game, int gun) {
    return std::make_shared<arsenalItem>(world, game, gun);
  }

  void setgunImageFun(ClickFunction function) { gunImage->setTouchClickFun(std::move(function)); }
  void setgunBtnFun(std::function<void()> function) { gunBtn->setCallFun(std::move(function)); }
  gunBtnbase::State getSelectedIndex() const { return gunBtn->getSelectedIndex(); }
  // Left empty because the two buttons are tapped, not the row.
  void registerScriptTapHandler() override {}

  const int gunid;
  std::shared_ptr<ExtMenuItemImage> gunImage;
  std::shared_ptr<gunBtnbase> gunBtn;
};

}  // namespace qm
