/*
 * Takes the whole login through in one call, waiting at each step. loginBlocking() sends the
 * login, waits for the answer and the base server's notice, connects there with the key and waits
 * for the entity. Each step yields false or none on failure, which stops those after it. Once
 * logged in, the receive thread takes over the reading, and calls go out from the queue with the
 * ticks.
 */
#include "online/SocketMgr2.h"

#include "engine/base/log.h"
#include "online/OnlineWindow.h"
#include "ui/GameUIManager.h"

namespace qm {

bool SocketMgr2::rpc_call_loginBlocking(std::string_view method, const NetValues& arguments) {
  if (!checkConnectBlockingLoginBlocking1()) return false;
  client_rpc_req(method, arguments);
  return true;
}

bool SocketMgr2::checkConnectBlockingLoginBlocking1() {
  if (!has_logined && (has_connected || connectBlocking1())) loginBlocking1();
  note_call();
  return has_logined;
}

bool SocketMgr2::loginBlocking(std::string_view account, std::string_view password) {
  // The chain stops at the first step that fails. True means that the key has been sent to the
  // base server, not that the login is done.
  const bool is_at_base = has_connected &&
                          send_now(__func__, newLoginAppLoginPluto(account, password)) &&
                          waitForLoginResp() && waitForNotifyAttachBaseApp();
  // Left connected, the next login would go to the base server.
  if (is_at_base && !waitForEntityAttached()) abandon_login();
  // The flag decides, since waitForEntityAttached() tells only that the message came.
  return has_logined;
}

bool SocketMgr2::loginBaseAppBlocking(int port, std::string_view key) {
  // Connecting closes the login server's connection first; the host stays the same and only the
  // port changes.
  return connectBlocking(host, port) && send_now(__func__, newBaseAppLoginPluto(key));
}

bool SocketMgr2::send_now(std::string_view step, const std::optional<Packet>& packet) {
  if (!packet) return false;
  // Goes past the send queue, which is emptied by ticks that do not run during this wait.
  const SocketStatus status = socket_->send_blocking(*packet, waits.send);
  cclog("SocketMgr2:{}:sendPlutoBlocking {}", step, static_cast<int>(status));
  if (status != SocketStatus::ok) onDisconnect();
  return status == SocketStatus::ok;
}

std::optional<Message> SocketMgr2::selectRecvPluto() {
  if (!has_connected) return std::nullopt;
  const int ready = socket_->wait_readable(waits.readable);
  cclog("SocketMgr2:selectRecvPluto:selectBlocking {}", ready);
  if (ready < 0) onDisconnect();
  // Out of time (0) gives no message but leaves the connection open; an error has closed it above.
  if (ready <= 0) return std::nullopt;

  Received received = socket_->receive_blocking(*cipher_, waits.receive);
  cclog("SocketMgr2:selectRecvPluto:recvPlutoBlocking {}", static_cast<int>(received.status));
  if (received.status != SocketStatus::ok) onDisconnect();
  return std::move(received.message);
}

std::optional<Message> SocketMgr2::wait_for(std::string_view step, Message::Id id) {
  cclog("SocketMgr2:{}", step);
  auto message = selectRecvPluto();
  // A message with another number has been taken off the connection by now and is lost, so the
  // step fails.
  if (message && message->id() != id) return std::nullopt;
  return message;
}

bool SocketMgr2::waitForLoginResp() {
  auto message = wait_for(__func__, MSGID_CLIENT_LOGIN_RESP);
  if (message) login_resp(*message);
  return message.has_value();
}

bool SocketMgr2::waitForNotifyAttachBaseApp() {
  auto message = wait_for(__func__, MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP);
  if (!message) return false;
  const auto base = read_base_app(*message, __func__);
  return base && loginBaseAppBlocking(base->port, base->key);
}

bool SocketMgr2::waitForEntityAttached() {
  auto message = wait_for(__func__, MSGID_CLIENT_ENTITY_ATTACHED);
  if (message) entity_attached(*message);
  return message.has_value();
}

void SocketMgr2::onConnectFail() {
  SocketClient::onConnectFail();
  finitSocket();
}

void SocketMgr2::onDisconnect() {
  SocketClient::onDisconnect();
  world_.ui_manager->show_window(kFailureWindow);
  finitSocket();
}

void SocketMgr2::onLogined() {
  SocketClient::onLogined();
  // Not before this point: selectRecvPluto() reads the socket itself during the login, and two
  // readers would split the stream between them.
  start_receive_thread();
}

}  // namespace qm
