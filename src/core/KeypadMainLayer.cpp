/*
 * Turns the key codes released on one layer into calls of replaceable functions. init must run
 * first, since it creates the layer that addKeypadMainLayer later moves under a node.
 */
#include "core/KeypadMainLayer.h"

#include "engine/base/log.h"

namespace qm {

void KeypadMainLayer::init() {
  KeypadLayer = std::make_shared<Layer>();
  // The handler keeps this, so the object must stay at its address while the layer can receive
  // keys.
  KeypadLayer->set_key_handler([this](int code) { onKeyReleased(code); });
  KeypadLayer->set_event_handler([](NodeEvent event) {
    cclog("KeypadLayer···onNodeEvent:{}", event == NodeEvent::enter ? "enter" : "exit");
  });
  set_functions(nullptr, nullptr);
}

void KeypadMainLayer::addKeypadMainLayer(Node& parent, Function back, Function menu) {
  parent.add_child(KeypadLayer.get(), 1);
  set_functions(std::move(back), std::move(menu));
}

void KeypadMainLayer::set_functions(Function back, Function menu) {
  backClickFun = back ? std::move(back) : [] { cclog("BACK clicked!"); };
  menuClickFun = menu ? std::move(menu) : [] { cclog("MENU clicked!"); };
}

void KeypadMainLayer::onKeyReleased(int code) const {
  cclog("KeypadLayer···onKeyReleased:{}", code);
  if (code == kBackKey) BackClickFun();
  if (code == kMenuKey) MenuClickFun();
}

void KeypadMainLayer::invoke(Function function) {
  // The setters can store an empty function, and homeClickFun starts out empty. Calling an empty
  // std::function would throw.
  if (function) function();
}

}  // namespace qm
