/*
 * Shared steps of the windows built from layout files: wrapping the view, sharing a screenshot,
 * changing windows, and filling level marks and list rows.
 */
#include "screens/LayoutWindow.h"

#include <utility>

#include "engine/scene/Layer.h"
#include "progress/battleConfig.h"

namespace qm {

void LayoutWindow::lay_on_sheet(Color color) {
  // The old layout has to be held here while the sheet takes its place in `view`, or there would
  // be nothing left to add to the sheet.
  const auto layout = std::exchange(view, std::make_shared<ColorLayer>(color));
  view->set_anchor({0.5, 0.5});
  view->add_child(layout)->set_position(kScreenCentre);
}

void LayoutWindow::on_share_click(std::string_view name, GUIbutton::ClickFunction click) const {
  on_click(name, std::move(click)).setEnabled(world_.is_sharing_on);
  find("Label_share")->set_visible(world_.is_sharing_on);
}

bool LayoutWindow::share_screen() const {
  AndroidHelper* bridge = world_.engine.bridge.get();
  // Without a bridge the path is empty, which also keeps the call below from using the null
  // pointer.
  const std::string path = bridge ? bridge->SaveScreen("share.jpg") : "";
  if (!path.empty()) bridge->wxShareToFriends(path);
  return !path.empty();
}

void LayoutWindow::switch_window(WindowKey from, WindowKey to) const {
  ui().hide_window(from);
  ui().show_window(to);
}

void show_level_id(int id, Label& number, Node& reward_mark) {
  number.set_text(is_reward_level(id) ? "" : std::to_string(id));
  reward_mark.set_visible(is_reward_level(id));
}

std::shared_ptr<Node> add_row(Node& list, const Node& pattern, int number, double row_height) {
  const auto row = list.add_child(pattern.clone());
  // In a list 600 high with rows of 100, row 1 sits at 500 and row 6 at 0.
  row->set_position({0, list.size().height - row_height * number});
  row->set_visible(true);
  return row;
}

}  // namespace qm
