/*
 * Shows a friend's name, a note about new messages and two buttons in one row. One button swaps
 * the friend list for the message window, the other asks the server to delete the friend; both go
 * by DeviceId.
 */
#include "kit/friendItem.h"

#include "online/ClientMgr.h"
#include "ui/ExtMenuItemImage.h"
#include "ui/GameUIManager.h"

namespace qm {

friendItem::friendItem(GameWorld& world, OlderGame& game, Data data)
    : ListItem(world, "friendUI/friendItem.png"),
      name(std::move(data.name)),
      DeviceId(std::move(data.id)),
      Num(std::move(data.new_messages)),
      game_(game) {
  const Vec2 middle = itembg->size().centre();
  add_outlined(name, 45, {255, 243, 43}, middle + Vec2{-200, 0});
  if (Num != "0") add_label("有新消息", 35, {255, 243, 143}, middle + Vec2{-10, 0});
  Btn = add_button("friendUI/friendMesBtn.png", middle + Vec2{150, 0});
  deleteBtn =
      add_button("friendUI/closeBtn1.png", "friendUI/closeBtn2.png", middle + Vec2{270, 30});
}

std::shared_ptr<friendItem> friendItem::create(GameWorld& world, OlderGame& game, Data data) {
  auto row = std::make_shared<friendItem>(world, game, std::move(data));
  // The constructor binds no handlers, so rows should be made through create.
  row->Btn->setTouchClickFun(row->calling(&friendItem::SentMesFun));
  row->deleteBtn->setTouchClickFun(row->calling(&friendItem::DeleteFun));
  return row;
}

void friendItem::SentMesFun() {
  GameUIManager& windows = *world_.ui_manager;
  windows.create_window("friendMes");
  // The friend is set after the window is created and before it is shown, so that it opens on the
  // right one.
  game_.set_friendMes_friend(DeviceId, name);
  windows.show_window("friendMes");
  windows.hide_window("friendlist");
}

void friendItem::DeleteFun() { world_.client_manager->friend_del(DeviceId); }

}  // namespace qm
