#pragma once

#include <map>
#include <set>

#include "ui/Dlgbase.h"

namespace qm {

using WindowKey = std::string_view;

// Shows and hides windows by key. It makes each on its first show and owns it from then on.
class GameUIManager {
 public:
  using Factory = std::function<std::unique_ptr<Dlgbase>(GameWorld&)>;
  using Registry = std::map<std::string, Factory, std::less<>>;

  explicit GameUIManager(GameWorld& world) : world_(world) {}

  void init(Registry registry);
  bool is_registered(WindowKey key) const { return registry_ && registry_->contains(key); }

  // Nothing when the key is unknown or its window exists already.
  Dlgbase* create_window(WindowKey key);
  void show_window(WindowKey key);
  void setshow_window(WindowKey key, std::any value);
  // Also disarms the back key, which only the level map arms again.
  void hide_window(WindowKey key);
  bool destroy_window(WindowKey key);

  // Nothing before the window has been made.
  template <std::derived_from<Dlgbase> Window = Dlgbase>
  Window* find_window(WindowKey key) const {
    const auto found = windows_.find(key);
    return found == windows_.end() ? nullptr : dynamic_cast<Window*>(found->second.get());
  }
  Dlgbase* find_visible_window(WindowKey key) const;
  // Shown through the manager and not hidden through it since.
  bool get_win_status(WindowKey key) const { return visible_.contains(key); }
  // The windows on screen, bottom to top.
  std::vector<std::string> stack() const;

 private:
  Dlgbase* existing(WindowKey key) const;
  Dlgbase* about_to_show(WindowKey key);

  GameWorld& world_;
  std::optional<Registry> registry_;
  std::map<std::string, std::unique_ptr<Dlgbase>, std::less<>> windows_;
  std::set<std::string, std::less<>> visible_;
};

}  // namespace qm
