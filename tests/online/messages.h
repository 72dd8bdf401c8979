#pragma once

#include "online/NetConfig.h"

// Messages by the numbers that defs/entity_defs gives.
namespace qm {

enum class Property : std::uint16_t { name, nick_name, mood, stars, weight, picture, unknown };
enum class ClientMethod : std::uint16_t { test, rank, time, init, crowded, odd, unknown };
enum class BaseMethod : std::uint16_t { say, set_nick_name, numbers, upload };

constexpr std::uint16_t index(auto entry) { return static_cast<std::uint16_t>(entry); }

// Entity 7, with 99 in the database; an Avatar unless told otherwise.
inline Message attached(std::uint16_t type = 2) {
  return Message(MSGID_CLIENT_ENTITY_ATTACHED).put(type).put(7).put(99);
}
inline Message update(Property property) {
  return Message(MSGID_CLIENT_AVATAR_ATTRI_SYNC).put(index(property));
}
inline Message call(ClientMethod method) {
  return Message(MSGID_CLIENT_RPC_RESP).put(index(method));
}
inline Message call(BaseMethod method) {
  return Message(MSGID_BASEAPP_CLIENT_RPCALL).put(index(method));
}

}  // namespace qm
