/*
 * Finds a window by its key, makes it on first use and passes show, hide and destroy on to it.
 * init() has to supply the factories first, as without them each key counts as unknown. windows_
 * owns what was made, while visible_ holds only the keys of windows shown through here.
 */
#include "ui/GameUIManager.h"

#include "core/KeypadMainLayer.h"
#include "core/LayerManager.h"
#include "engine/base/log.h"

namespace qm {
namespace {

Dlgbase* report_missing(WindowKey key) {
  cclog("没有初始化：{}", key);
  return nullptr;
}

}  // namespace

void GameUIManager::init(Registry registry) {
  if (registry_) return cclog("UI manager has been initialized!");
  registry_ = std::move(registry);
}

Dlgbase* GameUIManager::create_window(WindowKey key) {
  if (!is_registered(key)) return report_missing(key);
  if (windows_.contains(key)) return nullptr;
  return windows_.emplace(key, registry_->find(key)->second(world_)).first->second.get();
}

Dlgbase* GameUIManager::existing(WindowKey key) const {
  Dlgbase* window = find_window(key);
  return window ? window : report_missing(key);
}

// Notes the key as visible before the window's own show() runs, so code called from there already
// finds it shown. On a first show, existing() logs the key as missing before the window is made.
Dlgbase* GameUIManager::about_to_show(WindowKey key) {
  Dlgbase* window = existing(key);
  if (!window) window = create_window(key);
  if (window) visible_.emplace(key);
  return window;
}

void GameUIManager::show_window(WindowKey key) {
  if (Dlgbase* window = about_to_show(key)) window->show();
}

void GameUIManager::setshow_window(WindowKey key, std::any value) {
  if (Dlgbase* window = about_to_show(key)) window->setshow(std::move(value));
}

void GameUIManager::hide_window(WindowKey key) {
  Dlgbase* window = existing(key);
  if (!window) return;
  // The copy is needed because erase(), unlike contains(), takes a plain string view only from
  // C++23 on.
  visible_.erase(std::string(key));
  window->onhide();
  world_.game_KeypadMainLayer->setBackClickFun([] {});
}

bool GameUIManager::destroy_window(WindowKey key) {
  Dlgbase* window = existing(key);
  // The object stays in windows_, so a later show uses the same window again.
  if (window) window->distroy();
  return window != nullptr;
}

Dlgbase* GameUIManager::find_visible_window(WindowKey key) const {
  return get_win_status(key) ? find_window(key) : nullptr;
}

std::vector<std::string> GameUIManager::stack() const {
  std::vector<std::string> keys;
  for (const auto& node : world_.layer_manager->get_layer_ui().children()) {
    for (const auto& [key, window] : windows_) {
      // Matched by identity, so children of the layer that are no window's view are passed over.
      if (window->view == node) keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace qm
