#include "app/AppMessages.h"

#include "engine/base/log.h"

namespace qm {

void AppMessages::OnRemoteDebugger(std::string_view text) { cclog(">{}", text); }

void AppMessages::close_connect_message() {
  world_.engine.shell.show_message("connect fail!", "connect fail!");
}

}  // namespace qm
