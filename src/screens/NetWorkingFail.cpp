/*
 * Gives the failed-request window its two buttons: OKItem passes the tap to the HTTP manager's
 * recall, while cancelItem only hides "netfail" and asks nothing of the manager.
 */
#include "screens/NetWorkingFail.h"

#include "engine/widgets/layout.h"
#include "online/HttpMgr.h"
#include "ui/ComponentUtil.h"
#include "ui/GameUIManager.h"

namespace qm {

NetWorkingFail::NetWorkingFail(GameWorld& world)
    : Dlgbase(world, world.engine.assets.layout("CUI/quillmarsh/NetWorkingFail.json")),
      OKItem(ComponentUtil::createGUIbutton(widget(*view, "OKItem"), [this] { OKfun(); })),
      cancelItem(
          ComponentUtil::createGUIbutton(widget(*view, "cancelItem"), [this] { cancelfun(); })) {}

void NetWorkingFail::OKfun() { world_.http_manager->recall(); }

void NetWorkingFail::cancelfun() { world_.ui_manager->hide_window("netfail"); }

}  // namespace qm
