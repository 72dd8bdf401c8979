/*
 * Passes what the host reports on to the older window manager, the log or the shell, keeping no
 * state.
 */
#include "app/AppMessages.h"

#include "engine/base/log.h"
#include "kit/UIManager.h"

namespace qm {

void AppMessages::OnQuit() { world_.older_ui_manager->OnQuit(); }

void AppMessages::OnRemoteDebugger(std::string_view text) { cclog(">{}", text); }

void AppMessages::close_connect_message() {
  world_.engine.shell.show_message("connect fail!", "connect fail!");
}

}  // namespace qm
