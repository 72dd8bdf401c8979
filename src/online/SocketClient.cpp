/*
 * Runs one connection to the game server, from opening it to closing it when idle. init() has to
 * come first, since it makes the socket and the cipher that initSocket() asks for.
 * connectBlocking() then opens the connection and reports through finish_connecting(), and
 * updateTick() sends from the queue, handles a message and checks the idle time. The clients built
 * on this override the hooks, and so decide what a failure or a finished login leads to.
 */
#include "online/SocketClient.h"

#include <cerrno>

#include "engine/base/log.h"
#include "online/DefMgr.h"
#include "online/EntityMgr.h"

namespace qm {

void SocketClient::init() {
  cclog("{}:init", word_);
  world_.g_def_mgr->init();
  world_.g_entity_mgr->init();
  socket_.emplace();
  cipher_ = Cipher::from_hex(world_.engine.settings.text("NET_KEY"));
  // The new socket is not connected, so the flags and the queue of the one before must not outlive
  // it.
  forget_connection();
  connected_time = 0;
  host = old_host = old_account = old_passwd = "";
  old_port = 0;
}

void SocketClient::finit() {
  cclog("{}:finit", word_);
  finitSocket();
  socket_.reset();
}

void SocketClient::initSocket() {
  cclog("{}:initSocket", word_);
  // The old connection goes first, so it is closed even if one of the checks below then gives up.
  finitSocket();
  if (!socket_) return cclog("{}: has not been set up", word_);
  if (!cipher_) return cclog("{}: the setting NET_KEY must hold 64 hexadecimal digits", word_);
  if (!socket_->create()) return;
  cclog("{}:initSocket:setNonBlocking {}", word_, socket_->set_non_blocking());
}

void SocketClient::finitSocket() {
  cclog("{}:finitSocket", word_);
  // With no open socket there is nothing to end, so calling this twice does no harm.
  if (_sock() == INVALID_SOCKET) return;
  socket_->close();
  forget_connection();
  world_.g_entity_mgr->clearPlayer();
}

void SocketClient::forget_connection() {
  has_connected = has_logined = false;
  send_list = {};
  // Goes with the queue: a count left at 5 would cut the first five bytes from the next
  // connection's first message.
  send_pos = 0;
}

void SocketClient::setHostPort(std::string new_host, int port) {
  cclog("{}:setHostPort {} {}", word_, new_host, port);
  old_host = std::move(new_host);
  old_port = port;
}

void SocketClient::setAccountPasswd(std::string account, std::string password) {
  cclog("{}:setAccountPasswd {}", word_, account);
  old_account = std::move(account);
  old_passwd = std::move(password);
}

bool SocketClient::connectBlocking(std::string new_host, int port) {
  cclog("{}:connectBlocking", word_);
  initSocket();
  if (_sock() == INVALID_SOCKET) return false;
  // Kept for the move to the base server, for which the clients pass this same host with another
  // port.
  host = std::move(new_host);
  // The socket does not block, so the outcome is learned from the wait and not from this call.
  socket_->connect(host, port);
  finish_connecting(wait_for_connection());
  return has_connected;
}

int SocketClient::wait_for_connection() {
  const auto logged = [this](int step, int result) {
    cclog("{}:connectBlocking{}********* {} {} {}", word_, step, result, socket_->last_error(),
          EINPROGRESS);
    return result;
  };
  const int writable = logged(1, socket_->wait_writable(waits.connect));
  // With a bridge, a good connection costs a second wait, which runs its full time because nothing
  // comes to be read.
  if (writable <= 0 || !world_.engine.bridge) return writable;
  // A server never speaks first, so on a phone anything to read is the news of a refusal.
  return logged(2, socket_->wait_readable(waits.connect)) > 0 ? -1 : writable;
}

void SocketClient::finish_connecting(int result) {
  // Both 0 and -1 count as failure. The flag is set before the hooks run, so they may close the
  // connection.
  has_connected = result > 0;
  has_connected ? onConnected() : onConnectFail();
}

void SocketClient::start_receive_thread() {
  // Only a connection made after initSocket() found a cipher sets has_connected, so there is one
  // to pass on.
  if (has_connected) socket_->start_receive_thread(*cipher_);
}

void SocketClient::updateTick() {
  if (!has_connected) return;
  send_tick();
  process_tick();
  checkConnectTimeout();
}

// Sends until the queue is empty or the socket takes no more. If 60 bytes of a 100-byte message
// go, send_pos stays at 60 and the next tick goes on from there; once the other 40 have gone, the
// message is popped and the count starts again at 0.
void SocketClient::send_tick() {
  while (const Packet* packet = send_list.front()) {
    const auto count = socket_->send(std::string_view(*packet).substr(send_pos));
    static_assert(EWOULDBLOCK == EAGAIN);
    if (count < 0 && socket_->last_error() == EAGAIN) return;
    // Must return at once: onDisconnect() may empty the queue, and packet points into it.
    if (count <= 0) return onDisconnect();
    send_pos += count;
    if (send_pos < packet->size()) return;
    send_list.popFront();
    send_pos = 0;
  }
}

void SocketClient::process_tick() {
  auto [status, message] = socket_ ? socket_->take() : Received{SocketStatus::no_thread};
  if (status == SocketStatus::no_thread) {
    cclog("ocketMgr:process_tick:NO_SUB_THREAD");
  } else if (status != SocketStatus::ok) {
    cclog("ocketMgr:process_tick:ERROR {}", static_cast<int>(status));
    onDisconnect();
  } else if (message) {
    process_pluto(*message);
  }
}

void SocketClient::note_call() {
  if (has_connected) connected_time = world_.engine.clock.now();
}

void SocketClient::checkConnectTimeout() {
  if (connected_time == 0) return;
  // A call noted at 1000 lets the connection live until 1300. Messages that arrive do not put this
  // off.
  if (world_.engine.clock.now() - connected_time < TIME_OUT_AFTER_CONNECT) return;
  cclog("{}:checkConnectTimeout", word_);
  finitSocket();
  connected_time = 0;
}

void SocketClient::add_send_list(std::optional<Packet> packet) {
  if (has_connected && packet) send_list.pushBack(std::move(*packet));
}

void SocketClient::client_rpc_req(std::string_view method, const NetValues& arguments) {
  cclog("{}:client_rpc_req {} {}", word_, method, to_text(arguments));
  if (has_logined) add_send_list(client_rpc_req_pluto(method, arguments));
}

void SocketClient::onConnected() { cclog("{}:onConnected", word_); }

void SocketClient::onConnectFail() { cclog("{}:onConnectFail", word_); }

void SocketClient::onDisconnect() {
  cclog("{}:onDisconnect", word_);
  log_call_stack();
}

void SocketClient::onLogined() { cclog("{}:onLogined", word_); }

void SocketClient::onLoginFail() { cclog("{}:onLoginFail", word_); }

}  // namespace qm
