/*
 * Lays out tabs side by side and keeps the marker in step with the chosen number. Clicks and
 * direct calls both go through tabFunCall, but the owner's function runs only after a click.
 */
#include "kit/tabBtn.h"

#include "engine/base/log.h"
#include "engine/text/Label.h"

namespace qm {
namespace {

constexpr double kGap = 10;
constexpr int kTextDepth = 10;

}  // namespace

std::shared_ptr<tabBtn> tabBtn::create(GameWorld& world, std::string_view normal,
                                       std::string_view selected,
                                       const std::vector<std::string>& texts) {
  if (texts.empty()) {
    log_error("a tab row needs at least one text");
    return nullptr;
  }
  Assets& assets = world.engine.assets;
  auto row = std::make_shared<tabBtn>();
  row->view = std::make_shared<Node>();
  row->setTouchClickReturnValue(true);
  for (int before = 0; const auto& text : texts) {
    const auto tab = row->BtnData.emplace_back(ExtMenuItemImage::create(world, normal, selected));
    // Tabs 100 wide would stand at 0, 110 and 220. The count goes up only afterwards, so the first
    // tab has place 0 and number 1.
    const Vec2 place{(tab->image->size().width + kGap) * before, 0};
    tab->setID(++before);
    row->view->add_child(tab->view)->set_position(place);
    const auto label = std::make_shared<Label>(assets.outline_font({.points = 25}), text);
    row->view->add_child(label, kTextDepth)->set_position(place);
  }
  row->MakerBtn = row->view->add_child(assets.sprite(selected));
  // Even without an owner's function, the tabs need handlers for a click to move the marker.
  row->setClickFun(nullptr);
  return row;
}

void tabBtn::tabFunCall(int tab) {
  if (tab < 1 || tab > std::ssize(BtnData)) return log_error("there is no tab {}", tab);
  maker = tab;
  MakerBtn->set_position(BtnData[tab - 1]->view->position());
  cclog("tab btn test this tab is :{}", tab);
}

void tabBtn::setClickFun(std::function<void()> function) {
  for (const auto& tab : BtnData) {
    // The row owns its tabs, so a shared pointer in their handlers would form a cycle and keep the
    // row alive for good. Once locked, it stays alive until the owner's function returns.
    tab->setTouchClickFun([row = weak_from_this(), number = *tab->getID(), function](auto&) {
      const auto self = row.lock();
      if (!self) return;
      static_cast<tabBtn&>(*self).tabFunCall(number);
      if (function) function();
    });
  }
}

}  // namespace qm
