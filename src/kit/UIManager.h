#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "engine/Assets.h"
#include "kit/OlderScene.h"

namespace qm {

// The older kit's window manager: windows by name on one main panel, each at its own depth, some in
// slots that exclude each other. The game never initialises it, and only calls OnQuit().
class UIManager {
 public:
  enum class CloseType { hide = 1, destroy };

  // The depths in use on the main panel.
  static constexpr std::array kDepths{1, 2, 100, 300, 400, 500, 600, 650, 700};

  struct Entry {
    Rect box;
    std::string texture;
    ManagedWindow::Factory class_;
    int z;
    CloseType close_type;
    std::optional<AppearType> appear_type{};
  };

  explicit UIManager(Assets& assets) : assets_(assets) {}
  UIManager(const UIManager&) = delete;

  void init(std::shared_ptr<OlderScene> scene);
  // For an initialised manager, beside the login window that it knows by itself.
  void register_window(const std::string& name, Entry entry);
  const std::shared_ptr<Node>& get_main_panel() const { return main_panel_; }

  // These give nothing for a name that is not registered.
  std::shared_ptr<ManagedWindow> create_window(const std::string& name);
  std::shared_ptr<ManagedWindow> show_window(const std::string& name, bool is_popup = false);
  // Also takes a popup backdrop away, whichever window it came with.
  void hide_window(const std::string& name);
  void toggle_window(const std::string& name);
  bool destroy_window(const std::string& name);
  void hide_all_window();
  // Only those in the three slots.
  void close_all_window();

  std::shared_ptr<ManagedWindow> find_window(const std::string& name) const;
  std::shared_ptr<ManagedWindow> get_win_obj(const std::string& name) const {
    return find_window(name);
  }
  std::shared_ptr<ManagedWindow> find_visible_window(const std::string& name) const;
  bool get_win_status(const std::string& name) const { return visible_.contains(name); }

  // Side 0 is the left one.
  static constexpr Rect small_win_param(int side) {
    return {side == 0 ? 5.0 : 400.0, 48, 389, 429};
  }

  // An icon that follows the finger.
  void create_drag_item(std::string_view icon, Vec2 position);
  void destory_drag_item();

  void OnQuit();

 private:
  void place(const std::string& name, ManagedWindow& window, AppearType type);
  void take_slot(AppearType slot, const std::string& name,
                 std::initializer_list<AppearType> rivals);
  void close_slot(AppearType slot);
  void take_off(const std::string& name, ManagedWindow& window);
  void leave_slots(const std::string& name);

  Assets& assets_;
  std::shared_ptr<OlderScene> scene_;
  std::shared_ptr<Node> main_panel_;
  std::map<std::string, Entry> registry_;
  std::map<std::string, std::shared_ptr<ManagedWindow>> windows_;
  std::set<std::string> visible_;
  std::set<std::string> front_on_touch_;
  std::map<AppearType, std::string> slots_;
  std::deque<Owned<>> backdrops_;
  Owned<> drag_item;
  std::optional<int> drag_item_id;
};

}  // namespace qm
