/*
 * Keeps the status bar in step with the player's gold and stamina. The owning window calls on_show
 * and on_hide, between which a timer repeats Update; a tap on the stamina leads to the refill
 * window.
 */
#include "screens/UserInfo.h"

#include "core/Utils.h"
#include "progress/GamePlayer.h"

namespace qm {

UserInfo::UserInfo(GameWorld& world) : LayoutPiece(world, "CUI/quillmarsh/UserInfo.json", 1) {
  // The layout numbers its marks from tili1, one for each point up to lifeMax.
  for (int i = 1; i <= GamePlayer::lifeMax; ++i) {
    lifeimg.push_back(find<CheckBox>(fmt::format("tili{}", i)));
  }
  on_click("tilitItem", [this] { TiliFun(); });
}

UserInfo::UserInfo(GameWorld& world, Node& parent, Vec2 position) : UserInfo(world) {
  set_position(position);
  set_parent(parent);
}

void UserInfo::on_show() {
  if (timer_.isIdle()) timer_.start(1, [this] { Update(); });
  // Fills the bar at once, so that no stale values show until the timer's tick.
  Update();
}

void UserInfo::Update() {
  const GamePlayer& player = *world_.player_manager;
  const bool is_full = player.getLife() >= GamePlayer::lifeMax;
  goldlabel->set_text(std::to_string(player.get_gold()));
  showTiLi(player.getLife());
  // The countdown has no meaning at full stamina; the max sign takes its place.
  timelable->set_text(is_full ? "" : Utils::second_to_24time_str_with0(player.getlefttime()));
  timelable->set_visible(!is_full);
  max->set_visible(is_full);
}

void UserInfo::showTiLi(int stamina) {
  // With 3 points, marks 1 to 3 are selected and the rest cleared.
  for (int i = 0; const auto& mark : lifeimg) mark->set_selected(++i <= stamina);
}

void UserInfo::TiliFun() {
  world_.ui_manager->hide_window("map");
  world_.ui_manager->hide_window("mappoint");
  world_.ui_manager->show_window("tili");
}

}  // namespace qm
