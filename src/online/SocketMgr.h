#pragma once

#include "online/SocketClient.h"

namespace qm {

// The client that waits for nothing but a connection. Calls made during the login are kept, and go
// out in their order once it is done.
class SocketMgr : public SocketClient {
 public:
  explicit SocketMgr(GameWorld& world) : SocketClient(world, "SocketMgr") {}

  void init() override;
  void finitSocket() override;

  // Connects and logs in if need be. False, and the call is not kept, without a connection.
  bool rpc_call(std::string method, NetValues arguments = {});
  bool checkConnectBlockingLogin1();
  void login(std::string_view account, std::string_view password);
  void login1() { login(old_account, old_passwd); }
  // Runs it now, or when the login is done.
  void loginedCb(std::function<void()> function);

  void process_pluto(Message& message) override;
  void attach_base_app(Message& message);

  void onDisconnect() override;
  void onLogined() override;
  void onLoginFail() override;

  bool is_in_logining = false;

 private:
  void finish_connecting(int result) override;
  void send_login(std::optional<Packet> packet);

  List<std::function<void()>> onLoginedCbList;
};

}  // namespace qm
