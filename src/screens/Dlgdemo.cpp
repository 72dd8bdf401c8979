/*
 * Plays the animations of one layout: the first when the window is made, all three named ones on
 * each show, and the logo's again from the begin button.
 */
#include "screens/Dlgdemo.h"

namespace qm {
namespace {

constexpr const char* kLayout = "CUI/demo/demo.json";

}  // namespace

Dlgdemo::Dlgdemo(GameWorld& world) : LayoutWindow(world, kLayout) {
  lay_on_sheet({255, 44, 44, 40});
  on_release("closeButton", [this] { close(); });
  on_release("beginButton", [this] { Beginfun(); });
  play("Animation0");
}

void Dlgdemo::show() {
  LayoutWindow::show();
  for (const char* animation : {"Animation0", "Animation1", "logoAnimation"}) play(animation);
}

void Dlgdemo::on_release(std::string_view name, std::function<void()> function) {
  // The handler owns the function, as it is called long after on_release() has returned. Touches
  // that do not amount to a click are ignored.
  find(name)->set_touch_handler([function = std::move(function)](const Touch& touch) {
    if (!touch.is_click()) return;
    cclog("eventType:{}", static_cast<int>(touch.phase));
    function();
  });
}

void Dlgdemo::play(const std::string& animation) {
  play_layout_animation(world_.engine.assets, kLayout, *view, animation);
}

}  // namespace qm
