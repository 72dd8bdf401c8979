/*
 * Turns method calls into sealed packets, and received messages into calls and property changes on
 * the player. Numbers and value types come from the definition of the player's current type, so
 * `entity_attached`, which sets that type, has to precede the other entity messages. After that,
 * `process_pluto` sends calls to `client_rpc_resp` and updates to `updatePlayerAttr`. Outgoing
 * messages pass through `seal`, which needs `cipher_` to be set.
 */
#include "online/EntityProtocol.h"

#include "engine/base/log.h"
#include "online/DefMgr.h"
#include "online/EntityMgr.h"

namespace qm {
namespace {

// A call with 8 arguments reaches the player; one with 9 is only logged.
constexpr std::size_t kMostArguments = 8;

}  // namespace

NetPlayer& EntityProtocol::player() const { return *world_.g_entity_mgr->player; }

// Looked up afresh each time, since the type changes with the attached entity. Null while that
// type has no definition.
const EntityDef* EntityProtocol::player_def() const {
  return world_.g_def_mgr->find(player().type);
}

std::optional<Packet> EntityProtocol::seal(const Message& message) const {
  // No key and a refusal by the cipher both end as an empty packet; the log line tells them apart
  // by whether `cipher_` is set.
  auto packet = cipher_ ? cipher_->seal(message) : std::nullopt;
  if (!packet)
    cclog("{}: message {} {}", word_, message.id(), cipher_ ? "is too long" : "needs a key");
  return packet;
}

std::optional<Packet> EntityProtocol::newLoginAppLoginPluto(std::string_view account,
                                                            std::string_view password) const {
  return seal(Message(MSGID_LOGINAPP_LOGIN).put_text(account).put_text(password));
}

std::optional<Packet> EntityProtocol::newBaseAppLoginPluto(std::string_view key) const {
  return seal(Message(MSGID_BASEAPP_CLIENT_LOGIN).put_text(key));
}

std::optional<Packet> EntityProtocol::client_rpc_req_pluto(std::string_view method,
                                                           const NetValues& arguments) const {
  const EntityDef* def = player_def();
  // The empty name needs its own check, because reserved entries are registered under it and
  // `hasStr` would find them.
  if (method.empty() || !def || !def->baseMethodsMap.hasStr(method)) {
    cclog("ERROR FUN NAME {}", method);
    return std::nullopt;
  }
  Message message(MSGID_BASEAPP_CLIENT_RPCALL);
  // The method goes out as its number, not its name: under the definition from `initAccount`,
  // "rank_req" is sent as 1, followed by one UINT8.
  message.put(static_cast<std::uint16_t>(def->baseMethodsMap.str2int.find(method)->second));
  const auto& types = def->baseMethods.find(method)->second.argsType;
  // The definition drives the loop, so surplus arguments are ignored.
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (!is_writable_type(types[i])) {
      cclog("ERROR REQ METHOD ARG TYPE {} {} {}", method, i + 1, types[i]);
    } else if (i >= arguments.size() || !write_value(message, types[i], arguments[i])) {
      cclog("ERROR REQ METHOD ARG VALUE {} {} {}", method, i + 1, types[i]);
      return std::nullopt;
    }
  }
  return seal(message);
}

void EntityProtocol::give_up_on(Message& message) const {
  cclog("{}: message {} of {} bytes cannot be read", word_, message.id(), message.length());
  // This puts the message at its end, which also stops the property loop in `entity_attached`.
  message.skip_rest();
}

void EntityProtocol::give_up_login_on(Message& message) {
  give_up_on(message);
  // Once an entity is attached the login is over, and an unreadable message no longer undoes it.
  if (!has_logined) abandon_login();
}

void EntityProtocol::process_pluto(Message& message) {
  if (message.id() == MSGID_CLIENT_RPC_RESP) return client_rpc_resp(message);
  if (message.id() == MSGID_CLIENT_AVATAR_ATTRI_SYNC) return updatePlayerAttr(message);
  cclog("{}:process_tick:NO:MSG_ID {}", word_, message.id());
}

void EntityProtocol::login_resp(Message& message) {
  const auto result = message.get<std::uint8_t>();
  if (!result) return give_up_login_on(message);
  cclog("{}:login_resp {}", word_, *result);
  // Success is only logged here; the login counts as done when `entity_attached` sets
  // `has_logined`.
  if (result != ENUM_LOGIN_SUCCESS) onLoginFail();
}

auto EntityProtocol::read_base_app(Message& message, std::string_view heading)
    -> std::optional<BaseApp> {
  const auto address = message.get_text();
  const auto port = message.get<std::uint16_t>();
  const auto key = message.get_text();
  if (!address || !port || !key) {
    give_up_login_on(message);
    return std::nullopt;
  }
  cclog("{}:{} {} {}", word_, heading, *address, *port);
  return BaseApp{*address, *port, *key};
}

void EntityProtocol::entity_attached(Message& message) {
  const auto type = message.get<std::uint16_t>();
  const auto id = message.get<std::uint32_t>();
  const auto dbid = message.get<std::uint32_t>();
  if (!type || !id || !dbid) return give_up_login_on(message);
  cclog("{}:entity_attached {} {} {}", word_, *type, *id, *dbid);

  has_logined = true;
  if (const DefMgr& defs = *world_.g_def_mgr; defs.hasInt(*type)) {
    // The order matters: the new type must be set before the properties can be looked up, and
    // `onInit` runs once they are in place. The loop ends because each pass either uses up at
    // least the two bytes of an index or skips the rest.
    world_.g_entity_mgr->changePlayer(defs.typeInt2Str.at(*type), *id, *dbid);
    while (!message.is_at_end()) updatePlayerAttr(message);
    player().onInit();
  } else {
    // An unknown type still completes the login, but the player keeps its former type and the
    // properties stay unread.
    cclog("ERROR DEF ID {}", *type);
  }
  onLogined();
}

void EntityProtocol::updatePlayerAttr(Message& message) {
  const auto index = message.get<std::uint16_t>();
  if (!index) return give_up_on(message);
  const EntityDef* def = player_def();
  if (!def || !def->propertiesMap.hasInt(*index)) {
    cclog("ERROR ATTR ID {}", *index);
    // Without a definition the length of the value is unknown, so nothing after it can be found
    // either.
    return message.skip_rest();
  }
  // `define` enters each name in both maps, so neither `at` can throw once the index is known.
  const auto& [name, type] = def->properties.at(def->propertiesMap.int2str.at(*index));
  if (!is_readable_type(type)) cclog("ERROR PROERTIE TYPE {} {}", name, type);
  const auto value = read_value(message, type);
  if (!value) return give_up_on(message);
  cclog("updatePlayerAttr {} {} {}", name, type, to_text(*value));
  // The value has been read by now, so a property that the player does not take leaves the message
  // at the start of the next one.
  if (!player().call_setter(name, *value)) cclog("PLAYER NO SET ATTR {} {}", name, type);
}

auto EntityProtocol::client_rpc_resp_pluto(Message& message) const -> std::optional<Call> {
  const auto index = message.get<std::uint16_t>();
  if (!index) {
    give_up_on(message);
    return std::nullopt;
  }
  const EntityDef* def = player_def();
  if (!def || !def->clientMethodsMap.hasInt(*index)) {
    cclog("ERROR FUN ID {}", *index);
    return std::nullopt;
  }
  // Under the definition from `initAccount`, number 1 is "rank_resp", and a UINT8, a STRING and
  // two UINT32 are read in that order. If one fails, the values before it are dropped with the
  // call.
  Call call{def->clientMethodsMap.int2str.at(*index), {}};
  for (const auto& type : def->clientMethods.at(call.method).argsType) {
    if (!is_readable_type(type)) cclog("ERROR RESP METHOD ARG TYPE {} {}", call.method, type);
    auto value = read_value(message, type);
    if (!value) {
      give_up_on(message);
      return std::nullopt;
    }
    call.arguments.push_back(std::move(*value));
  }
  cclog("client_rpc_resp {} {}", call.method, to_text(call.arguments));
  return call;
}

void EntityProtocol::client_rpc_resp(Message& message) {
  const auto call = client_rpc_resp_pluto(message);
  if (!call) return;
  const auto& [method, arguments] = *call;
  if (arguments.size() > kMostArguments) {
    cclog("{}:client_rpc_resp:ERROR_MAX_PARAMS {} {}", word_, method, to_text(arguments));
  } else if (!player().call_client_method(method, arguments)) {
    cclog("{}:client_rpc_resp:PLAYER_HAS_NO_FUN {} {}", word_, method, to_text(arguments));
  }
}

}  // namespace qm
