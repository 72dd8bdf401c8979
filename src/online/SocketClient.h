#pragma once

#include "engine/net/TcpSocket.h"
#include "online/EntityProtocol.h"
#include "online/List.h"

namespace qm {

constexpr TcpSocket::Wait TIME_OUT_CONNECT_SELECT{900};
constexpr TcpSocket::Wait TIME_OUT_SEND_PLUTO{900};
constexpr TcpSocket::Wait TIME_OUT_RECV_SELECT{900};
constexpr TcpSocket::Wait TIME_OUT_RECV_PLUTO{900};
constexpr std::int64_t TIME_OUT_AFTER_CONNECT = 300;  // seconds without a call

// What the game server's two clients share: the connection, the send queue and the tick. They
// differ in how they log in. Neither connects before init(), or without the setting NET_KEY.
class SocketClient : public EntityProtocol {
 public:
  struct Waits {
    TcpSocket::Wait connect = TIME_OUT_CONNECT_SELECT;
    TcpSocket::Wait send = TIME_OUT_SEND_PLUTO;
    TcpSocket::Wait readable = TIME_OUT_RECV_SELECT;
    TcpSocket::Wait receive = TIME_OUT_RECV_PLUTO;
  };

  // Also reloads the definitions and makes a new player.
  virtual void init();
  void finit();
  void initSocket();
  // Ends the connection, and with it the login and whatever was still to be sent.
  virtual void finitSocket();
  int _sock() const { return socket_ ? socket_->handle() : INVALID_SOCKET; }

  void setHostPort(std::string new_host, int port);
  void setAccountPasswd(std::string account, std::string password);
  bool connectBlocking(std::string new_host, int port);
  bool connectBlocking1() { return connectBlocking(old_host, old_port); }

  // For the owner to call once a frame.
  void updateTick();
  void send_tick();
  // Handles one message at most.
  void process_tick();
  void checkConnectTimeout();

  // Dropped while there is no connection.
  void add_send_list(std::optional<Packet> packet);
  // Dropped while not logged in.
  void client_rpc_req(std::string_view method, const NetValues& arguments);

  // Here they only log; closing the connection is left to each client.
  virtual void onConnected();
  virtual void onConnectFail();
  virtual void onDisconnect();
  void onLogined() override;
  void onLoginFail() override;

  Waits waits;
  bool has_connected = false;
  std::int64_t connected_time = 0;  // of the last call; 0 for none
  List<Packet> send_list;
  std::size_t send_pos = 0;  // how much of the front message has gone

 protected:
  using EntityProtocol::EntityProtocol;

  // With how the wait for the connection ended: above 0 ready, 0 out of time, -1 an error.
  virtual void finish_connecting(int result);
  void abandon_login() override { finitSocket(); }
  void start_receive_thread();
  // Puts off the idle close.
  void note_call();

  std::optional<TcpSocket> socket_;
  std::string host;
  std::string old_host;
  int old_port = 0;
  std::string old_account;
  std::string old_passwd;

 private:
  int wait_for_connection();
  void forget_connection();
};

}  // namespace qm
