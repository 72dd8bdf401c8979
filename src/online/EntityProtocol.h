#pragma once

#include "core/GameWorld.h"
#include "engine/net/Cipher.h"
#include "online/NetConfig.h"
#include "online/values.h"

namespace qm {

struct EntityDef;
class NetPlayer;

// Builds and reads the game server's messages ("plutos") by the entity definitions. It knows
// nothing of connections. Whatever cannot be read is logged and ends the reading of its message.
class EntityProtocol {
 public:
  struct Call {
    std::string method;
    NetValues arguments;
  };

  EntityProtocol(const EntityProtocol&) = delete;
  virtual ~EntityProtocol() = default;

  // Each gives nothing, and logs why, when there is no key or the message would be too long.
  std::optional<Packet> newLoginAppLoginPluto(std::string_view account,
                                              std::string_view password) const;
  std::optional<Packet> newBaseAppLoginPluto(std::string_view key) const;
  // Also nothing for an unknown method, or an argument that is missing or does not fit its type.
  std::optional<Packet> client_rpc_req_pluto(std::string_view method,
                                             const NetValues& arguments) const;

  // Takes calls and property updates.
  virtual void process_pluto(Message& message);
  void login_resp(Message& message);
  void entity_attached(Message& message);
  void updatePlayerAttr(Message& message);
  std::optional<Call> client_rpc_resp_pluto(Message& message) const;
  void client_rpc_resp(Message& message);

  virtual void onLogined() = 0;
  virtual void onLoginFail() = 0;

  bool has_logined = false;  // the player's entity is attached

 protected:
  // Where the login server sends the client on to.
  struct BaseApp {
    std::string address;
    int port;
    std::string key;
  };

  EntityProtocol(GameWorld& world, std::string_view word) : world_(world), word_(word) {}

  // Logs the address and the port under that heading, never the key.
  std::optional<BaseApp> read_base_app(Message& message, std::string_view heading);
  // A message that the login was waiting for has turned out to be unreadable.
  virtual void abandon_login() = 0;

  GameWorld& world_;
  const std::string_view word_;  // begins the client's log lines
  std::optional<Cipher> cipher_;

 private:
  NetPlayer& player() const;
  const EntityDef* player_def() const;
  std::optional<Packet> seal(const Message& message) const;
  void give_up_on(Message& message) const;
  void give_up_login_on(Message& message);
};

}  // namespace qm
