#pragma once

#include "ui/ExtMenuItemImage.h"

namespace qm {

// A row of tabs, numbered from 1, with a marker on the chosen one. It is placed by the centre of
// the first.
class tabBtn : public AbstractNode {
 public:
  // Without a text there is no row: that is logged, and gives nothing.
  static std::shared_ptr<tabBtn> create(GameWorld& world, std::string_view normal,
                                        std::string_view selected,
                                        const std::vector<std::string>& texts);

  // A number that is no tab's changes nothing.
  void tabFunCall(int tab);
  void setMaker(int tab) { tabFunCall(tab); }
  int getMaker() const { return maker; }
  // Called after a click has chosen its tab.
  void setClickFun(std::function<void()> function);

  // The tabs answer taps, not the row.
  void registerScriptTapHandler() override {}
  void unregisterScriptTapHandler() {}

  std::vector<std::shared_ptr<ExtMenuItemImage>> BtnData;
  std::shared_ptr<Sprite> MakerBtn;

 private:
  int maker = 1;
};

}  // namespace qm
