#pragma once

#include "engine/scene/Layer.h"

namespace qm {

// The device's keys. They work only while the layer hangs under a node that is on screen.
class KeypadMainLayer {
 public:
  using Function = std::function<void()>;

  void init();
  // Moves the layer under that node. A function that is not given only logs its key.
  void addKeypadMainLayer(Node& parent, Function back = nullptr, Function menu = nullptr);
  Node& getKeypadLayer() const { return *KeypadLayer; }

  void setBackClickFun(Function function) { backClickFun = std::move(function); }
  void setMenuClickFun(Function function) { menuClickFun = std::move(function); }
  void setHomeClickFun(Function function) { homeClickFun = std::move(function); }

  void BackClickFun() const { invoke(backClickFun); }
  void MenuClickFun() const { invoke(menuClickFun); }
  void HomeClickFun() const { invoke(homeClickFun); }

 private:
  // By value, since a function may replace itself.
  static void invoke(Function function);

  void set_functions(Function back, Function menu);
  void onKeyReleased(int code) const;

  Owned<Layer> KeypadLayer;
  Function backClickFun;
  Function menuClickFun;
  Function homeClickFun;
};

}  // namespace qm
