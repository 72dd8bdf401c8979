/*
 * Logs in step by step as messages arrive, while calls wait in a list. rpc_call() connects and
 * sends the first login if needed, and process_pluto() takes the server's answers.
 * attach_base_app() moves to the base server and logs in there, and onLogined() finally runs what
 * was kept.
 */
#include "online/SocketMgr.h"

#include "engine/base/log.h"

namespace qm {

void SocketMgr::init() {
  SocketClient::init();
  is_in_logining = false;
  onLoginedCbList = {};
}

void SocketMgr::finitSocket() {
  SocketClient::finitSocket();
  // The kept calls stay, because attach_base_app() passes through here when it leaves the login
  // server and they must outlast the move. onDisconnect() drops them.
  is_in_logining = false;
}

void SocketMgr::finish_connecting(int result) {
  SocketClient::finish_connecting(result);
  start_receive_thread();
  // Only an error drops the kept calls. After a wait that ran out of time (0), the next
  // initSocket() closes the socket.
  if (result < 0) onDisconnect();
}

bool SocketMgr::rpc_call(std::string method, NetValues arguments) {
  if (!checkConnectBlockingLogin1()) return false;
  loginedCb([this, method = std::move(method), arguments = std::move(arguments)] {
    client_rpc_req(method, arguments);
  });
  return true;
}

bool SocketMgr::checkConnectBlockingLogin1() {
  if (!has_logined && is_in_logining) {
    cclog("IN LOGING");
  } else if (!has_logined) {
    // Calls kept for a login that failed are dropped here, so they do not go out with the new one.
    onLoginedCbList = {};
    if (has_connected || connectBlocking1()) login1();
  }
  note_call();
  // True while the login is still under way, which lets rpc_call() keep its call.
  return has_connected;
}

void SocketMgr::login(std::string_view account, std::string_view password) {
  if (has_connected) send_login(newLoginAppLoginPluto(account, password));
}

void SocketMgr::send_login(std::optional<Packet> packet) {
  // Without a packet no login is under way, and the next call may try again.
  is_in_logining = packet.has_value();
  add_send_list(std::move(packet));
}

void SocketMgr::loginedCb(std::function<void()> function) {
  if (has_logined) return function();
  onLoginedCbList.pushBack(std::move(function));
}

void SocketMgr::process_pluto(Message& message) {
  switch (message.id()) {
    case MSGID_CLIENT_LOGIN_RESP:
      return login_resp(message);
    case MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP:
      return attach_base_app(message);
    case MSGID_CLIENT_ENTITY_ATTACHED:
      return entity_attached(message);
    default:
      return SocketClient::process_pluto(message);
  }
}

void SocketMgr::attach_base_app(Message& message) {
  const auto base = read_base_app(message, "attach_base");
  // Leaving the login server ends the login; only a new connection takes it up again.
  if (base && connectBlocking(host, base->port)) send_login(newBaseAppLoginPluto(base->key));
}

void SocketMgr::onDisconnect() {
  SocketClient::onDisconnect();
  onLoginedCbList = {};
  finitSocket();
}

void SocketMgr::onLogined() {
  SocketClient::onLogined();
  is_in_logining = false;
  while (const auto function = onLoginedCbList.popFront()) (*function)();
}

void SocketMgr::onLoginFail() {
  SocketClient::onLoginFail();
  is_in_logining = false;
}

}  // namespace qm
