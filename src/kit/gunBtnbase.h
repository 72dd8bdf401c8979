#pragma once

#include "core/GameWorld.h"
#include "kit/OlderGame.h"
#include "ui/MenuWidget.h"

namespace qm {

// The button of a gun's row. Each tap takes it to the next of its three states.
class gunBtnbase : public MenuWidget {
 public:
  // Named after what the button offers to do.
  enum class State { unlock, equip, cancel };

  gunBtnbase(GameWorld& world, int gun, const std::shared_ptr<MenuToggle>& toggle)
      : MenuWidget(toggle), connectitem(toggle), gunid(gun), world_(world) {}
  static std::shared_ptr<gunBtnbase> create(GameWorld& world, const OlderGame& game, int gun);

  // Takes the place of the key sound and the click function.
  void setCallFun(std::function<void()> function) { image->set_tap_handler(std::move(function)); }
  void setSelectedIndex(State state) { connectitem->set_selected_index(static_cast<int>(state)); }
  State getSelectedIndex() const { return static_cast<State>(connectitem->selected_index()); }

  const std::shared_ptr<MenuToggle> connectitem;
  const int gunid;

 protected:
  std::optional<bool> tapped() override;

 private:
  GameWorld& world_;
};

}  // namespace qm
