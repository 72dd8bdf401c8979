/*
 * Handles what the server asks of the player's entity by name. call_client_method and call_setter
 * compare the name with the functions they know, and call_with checks the values before it makes
 * the call. The functions reached keep what they get in the player's fields, write it to the
 * device's store or pass it to a window. Setting the nickname can also send a call back to the
 * server, through SocketMgr2.
 */
#include "online/NetPlayer.h"

#include <utility>

#include "engine/base/log.h"
#include "online/NameMgr.h"
#include "online/OnlineWindow.h"
#include "online/SocketMgr2.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

// The definition files choose the values' types, and may not agree with the function.
template <typename... Parameters>
void call_with(NetPlayer& player, void (NetPlayer::*function)(Parameters...),
               const NetValues& values) {
  // Pairs each parameter with the value at the same position.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    // The count is tested first, so that no position past the end is read. Values left over are
    // ignored: a function of two numbers given 5, 6 and 7 runs with 5 and 6, while 5 alone, or 5
    // and a text, is only logged.
    if (values.size() < sizeof...(I) ||
        !(std::holds_alternative<std::decay_t<Parameters>>(values[I]) && ...)) {
      return cclog("NetPlayer: values of the wrong type: {}", to_text(values));
    }
    (player.*function)(std::get<std::decay_t<Parameters>>(values[I])...);
  }
  (std::index_sequence_for<Parameters...>{});
}

}  // namespace

void NetPlayer::init() {
  cclog("NetPlayer:init");
  id = 0;
  type.clear();
  dbid = 0;
}

void NetPlayer::onInit() const { cclog("NetPlayer:onInit {} {} {}", id, type, dbid); }

void NetPlayer::onDestroy() const { cclog("NetPlayer:onDestroy {} {} {}", id, type, dbid); }

bool NetPlayer::call_client_method(std::string_view method, const NetValues& arguments) {
  if (method == "test_resp") {
    test_resp(arguments);
  } else if (method == "rank_resp") {
    call_with(*this, &NetPlayer::rank_resp, arguments);
  } else if (method == "get_server_time_resp") {
    call_with(*this, &NetPlayer::get_server_time_resp, arguments);
  } else {
    return false;
  }
  // True says that the name is known, even if call_with turned the values down.
  return true;
}

bool NetPlayer::call_setter(std::string_view property, const NetValue& value) {
  if (property == "name") {
    call_with(*this, &NetPlayer::set_name, {value});
  } else if (property == "nick_name") {
    call_with(*this, &NetPlayer::set_nick_name, {value});
  } else {
    return false;
  }
  return true;
}

void NetPlayer::set_name(const std::string& text) {
  cclog("NetPlayer:set_name {}", text);
  name = text;
}

void NetPlayer::set_nick_name(const std::string& text) {
  cclog("NetPlayer:set_nick_name {}", text);
  NameMgr& names = *world_.g_name_mgr;
  if (!names.has_nick_name()) names.set_nick_name(names.create_name());
  const std::string stored = names.get_nick_name();
  cclog("local nick name {}", stored);
  // With "A" from the server and "B" on the device, "B" is sent, but nick_name still takes "A"
  // below. The call may hold up the game while it connects and logs in.
  if (text.empty() || text != stored) {
    cclog("NetPlayer:set_nick_name:reset_nick_name {} {}", text, stored);
    world_.g_socket_mgr2->rpc_call_loginBlocking("set_nick_name", {stored});
  }
  nick_name = text;
}

void NetPlayer::test_resp(const NetValues& values) const {
  cclog("NetPlayer:test_resp {}", to_text(values));
}

void NetPlayer::rank_resp(std::int64_t kind, const std::string& packed_list, std::int64_t first,
                          std::int64_t second) {
  cclog("NetPlayer:rank_resp {} {} {} {}", kind, packed_list, first, second);
  const Record list = decode_record(packed_list);
  // The window gets nothing but a list whose entries are lists of three. An empty list passes.
  if (!list || !is_list_of_triples(*list)) return cclog("NetPlayer: the ranking cannot be read");
  if (auto* ranking = world_.ui_manager->find_window<OnlineWindow>("ranklist")) {
    ranking->updataList(kind, *list, first, second);
  }
}

void NetPlayer::get_server_time_resp(std::int64_t client_time, std::int64_t server_time) {
  cclog("NetPlayer:get_server_time_resp {} {}", client_time, server_time);
  world_.engine.store.set_integer("clienttime", client_time);
  world_.engine.store.set_integer("servertime", server_time);
  clienttime = client_time;
  servertime = server_time;
}

}  // namespace qm
