/*
 * Keeps windows by name, each made from its registered entry at first need and then reused until
 * it is destroyed. A show goes from create_window() through place(), which may close rivals in the
 * slots, to the main panel, and side windows then slide in. Created, visible and slotted are
 * separate states: hiding ends the last two and keeps the object, while destroying ends all three.
 * The main panel doubles as the sign that init() has run, and registering a window needs it.
 */
#include "kit/UIManager.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/base/log.h"

namespace qm {
namespace {

using enum AppearType;

constexpr int kJoystickDepth = UIManager::kDepths[0];
constexpr int kLoginDepth = UIManager::kDepths[3];
constexpr int kFrontDepth = UIManager::kDepths[5];
// Higher than 700, the last of kDepths, so a dragged icon stays above windows at those depths.
constexpr int kDragItemDepth = 999;

}  // namespace

void UIManager::init(std::shared_ptr<OlderScene> scene) {
  if (main_panel_) return cclog("UI manager has been initialized!");
  scene_ = std::move(scene);
  main_panel_ = scene_->interface_node();
  main_panel_->set_touch_enabled(true);
  scene_->add_drag_panel();
  main_panel_->add_child(scene_->make_joystick(), kJoystickDepth)->set_visible(true);
  // This has to follow the setting of main_panel_, without which register_window() refuses the
  // entry.
  register_window("login", {.box = {0, 0, 1280, 720},
                            .texture = "",
                            .class_ = scene_->login_class(),
                            .z = kLoginDepth,
                            .close_type = CloseType::destroy});
}

void UIManager::register_window(const std::string& name, Entry entry) {
  if (!main_panel_) return log_error("{} was registered before the UI manager's init", name);
  // Registering a name again replaces its entry, but a window already made from the old one stays
  // in use.
  registry_.insert_or_assign(name, std::move(entry));
}

std::shared_ptr<ManagedWindow> UIManager::create_window(const std::string& name) {
  if (!registry_.contains(name)) {
    cclog("{} has not been registed!", name);
    return nullptr;
  }
  if (auto window = find_window(name)) {
    cclog("{} has been created!", name);
    return window;
  }
  cclog("UIManager:create_window {}", name);
  const Entry& entry = registry_.at(name);
  auto window = entry.class_(name, entry.texture, entry.box);
  // A factory that gives nothing leaves no trace, so the next call tries again.
  if (window) windows_[name] = window;
  return window;
}

std::shared_ptr<ManagedWindow> UIManager::show_window(const std::string& name, bool is_popup) {
  auto window = create_window(name);
  if (!window) return nullptr;
  const Entry& entry = registry_.at(name);
  window->resumeChildAction();
  if (is_popup) {
    // The backdrop goes one step beneath its window: at 299 for a window at 300.
    backdrops_.emplace_back(main_panel_->add_child(scene_->make_popup_backdrop(name), entry.z - 1));
  }
  if (entry.appear_type) place(name, *window, *entry.appear_type);
  // A window already on the panel is not added or activated a second time, though it is placed
  // anew above.
  if (visible_.insert(name).second) {
    main_panel_->add_child(window->view, entry.z);
    window->active(true);
  }
  // place() has put a side window at its starting point, and it slides from there to the corner of
  // its box. An entry without an appear type matches neither side and is left where it is.
  if (entry.appear_type == left || entry.appear_type == right) {
    window->move({entry.box.x, entry.box.y}, *entry.appear_type);
  }
  return window;
}

void UIManager::place(const std::string& name, ManagedWindow& window, AppearType type) {
  switch (type) {
    case left:
      take_slot(left, name, {full_screen, left});
      // A window 389 wide starts at x = -389, just beyond the panel's left edge.
      return window.setPosition({-window.get_width(), 50});
    case right:
      take_slot(right, name, {full_screen, right});
      return window.setPosition({800, 50});
    case full_screen:
      take_slot(full_screen, name, {left, right, full_screen});
      return window.setPosition({19, 39});
    case front_on_touch:
      front_on_touch_.insert(name);
      // The function refers to the window without owning it, so it must not be called once the
      // window is gone.
      window.setTouchBeganFun([&window] { window.view->set_depth(kFrontDepth); });
      [[fallthrough]];
    case centred:
      return window.setPosition(kScreenCentre -
                                Size{window.get_width(), window.get_height()}.centre());
  }
}

// A left window closes the full-screen one and the former left one but leaves the right one open;
// a full-screen window closes all three slots.
void UIManager::take_slot(AppearType slot, const std::string& name,
                          std::initializer_list<AppearType> rivals) {
  leave_slots(name);  // or a window that is shown twice would close itself
  for (const AppearType rival : rivals) close_slot(rival);
  slots_[slot] = name;
}

void UIManager::close_slot(AppearType slot) {
  if (!slots_.contains(slot)) return;
  // The name is copied because closing the window erases the slot that holds it.
  const std::string name = slots_.at(slot);
  if (registry_.at(name).close_type == CloseType::hide) return hide_window(name);
  destroy_window(name);
}

void UIManager::take_off(const std::string& name, ManagedWindow& window) {
  window.view->remove_from_parent();
  visible_.erase(name);
  front_on_touch_.erase(name);
}

void UIManager::leave_slots(const std::string& name) {
  // Keeps a window that is no longer shown from being closed again when its slot is next taken.
  std::erase_if(slots_, [&](const auto& slot) { return slot.second == name; });
}

void UIManager::hide_window(const std::string& name) {
  if (const auto window = find_window(name)) {
    window->active(false);
    take_off(name, *window);
  }
  // The backdrop shown first goes first, and this happens even when no window of that name exists.
  if (!backdrops_.empty()) backdrops_.pop_front();
  leave_slots(name);
}

void UIManager::toggle_window(const std::string& name) {
  if (get_win_status(name)) return hide_window(name);
  show_window(name);
}

bool UIManager::destroy_window(const std::string& name) {
  const auto window = find_window(name);
  if (!window) {
    cclog("{} has not been created!", name);
    return false;
  }
  // The local pointer keeps the window alive until destroy() has run, by which time no lookup by
  // name finds it.
  windows_.erase(name);
  take_off(name, *window);
  leave_slots(name);
  window->destroy();
  return true;
}

void UIManager::hide_all_window() {
  // hide_window() erases from visible_, so the loop runs over a copy.
  for (const auto& name : std::set(visible_)) hide_window(name);
}

void UIManager::close_all_window() {
  for (const AppearType slot : {left, right, full_screen}) close_slot(slot);
}

std::shared_ptr<ManagedWindow> UIManager::find_window(const std::string& name) const {
  const auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second;
}

std::shared_ptr<ManagedWindow> UIManager::find_visible_window(const std::string& name) const {
  return get_win_status(name) ? find_window(name) : nullptr;
}

void UIManager::create_drag_item(std::string_view icon, Vec2 position) {
  if (!main_panel_) return;
  // Only one icon is dragged at a time; the former gives back its follower number before
  // drag_item_id is overwritten.
  destory_drag_item();
  drag_item = Owned<>(main_panel_->add_child(assets_.sprite(icon, position), kDragItemDepth));
  drag_item->set_size({48, 48});
  drag_item->run(scale_to(0.1, 1.6));
  drag_item_id = scene_->add_touch_follower(drag_item.get());
}

void UIManager::destory_drag_item() {
  if (!drag_item_id) return;
  scene_->remove_touch_follower(*std::exchange(drag_item_id, std::nullopt));
  drag_item.reset();
}

void UIManager::OnQuit() {
  // Again a copy, since destroy_window() erases from windows_. Without init() there are no windows
  // and no scene, and quitting does nothing.
  for (const auto& [name, window] : std::map(windows_)) destroy_window(name);
  if (scene_) scene_->release_loading_window();
}

}  // namespace qm
