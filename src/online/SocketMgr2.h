#pragma once

#include "online/SocketClient.h"

namespace qm {

// The client that holds up the game while it logs in, so that a call can be queued at once.
class SocketMgr2 : public SocketClient {
 public:
  explicit SocketMgr2(GameWorld& world) : SocketClient(world, "SocketMgr2") {}

  // Connects and logs in if need be. False when that fails.
  bool rpc_call_loginBlocking(std::string_view method, const NetValues& arguments = {});
  bool checkConnectBlockingLoginBlocking1();
  bool loginBlocking(std::string_view account, std::string_view password);
  bool loginBlocking1() { return loginBlocking(old_account, old_passwd); }
  bool loginBaseAppBlocking(int port, std::string_view key);

  std::optional<Message> selectRecvPluto();
  // True also for a refusal.
  bool waitForLoginResp();
  bool waitForNotifyAttachBaseApp();
  bool waitForEntityAttached();

  void onConnectFail() override;
  void onDisconnect() override;
  void onLogined() override;

 private:
  bool send_now(std::string_view step, const std::optional<Packet>& packet);
  std::optional<Message> wait_for(std::string_view step, Message::Id id);
};

}  // namespace qm
