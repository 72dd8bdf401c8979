#pragma once

#include "engine/net/Message.h"

// The numbers of the entity protocol; docs/protocol.md gives each message's fields.
namespace qm {

// To the login server, then to the base server.
constexpr Message::Id MSGID_LOGINAPP_LOGIN = 31;
constexpr Message::Id MSGID_BASEAPP_CLIENT_LOGIN = 32;
constexpr Message::Id MSGID_BASEAPP_CLIENT_RPCALL = 33;

// To the client.
constexpr Message::Id MSGID_CLIENT_LOGIN_RESP = 1;
constexpr Message::Id MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP = 2;
constexpr Message::Id MSGID_CLIENT_ENTITY_ATTACHED = 3;
constexpr Message::Id MSGID_CLIENT_AVATAR_ATTRI_SYNC = 4;
constexpr Message::Id MSGID_CLIENT_RPC_RESP = 5;

constexpr std::uint8_t ENUM_LOGIN_SUCCESS = 0;
constexpr std::uint8_t ENUM_LOGIN_RET_ACCOUNT_PASSWD_NOMATCH = 1;
constexpr std::uint8_t ENUM_LOGIN_NO_SERVICE = 2;

}  // namespace qm
