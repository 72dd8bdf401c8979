/*
 * Turns server replies into calls on the game manager and on whichever window is concerned. A
 * handler first passes the status and body through succeeded, or through accept, which also
 * decodes the body and checks it against a list of fields, so that later code can read the used
 * ones without testing again. Most failures bring up the failure window, while some are only
 * logged. Windows are looked up when the reply arrives, and a handler skips one that is not there.
 */
#include "online/ClientData.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/base/log.h"
#include "engine/net/HttpClient.h"
#include "online/ClientMgr.h"
#include "online/OnlineWindow.h"
#include "online/records.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

using nlohmann::json;

constexpr std::int64_t kSecondsPerFightLife = 1800;

// The words that the handlers' log lines begin with.
constexpr std::string_view kClientMgr = "ClientMgr";
constexpr std::string_view kClientData = "ClientData";

// What a handler reads of a reply. A field without a name is the reply itself.
struct Field {
  // Only a logged field may be anything, or missing; the others are used, and must be as they
  // should. A number is whole and not negative, and may be written as a text of digits.
  enum Kind { logged, number, record, list };

  // A view, so the text must outlive the field; the handlers pass literals.
  std::string_view name;
  Kind kind = logged;
  std::vector<Field> inner{};  // of a record, or of each record of a list
};

using Fields = std::vector<Field>;

Field number(std::string_view name) { return {name, Field::number}; }
Field list(std::string_view name, std::vector<Field> entry) {
  return {name, Field::list, std::move(entry)};
}

// Gathers the log lines that tell of the fields, for as long as those used are as they should be.
bool read_fields(const json& record, const Fields& fields, std::vector<std::string>& lines) {
  // Stops at the first field that is not as it should be, which may leave lines partly filled;
  // accept then drops them. A ranking of two players gives seven lines: stime, then sn, role_name
  // and point for each.
  return std::ranges::all_of(fields, [&](const Field& field) {
    // With an empty name the reply itself can be the list, as it is for chat messages.
    const json* value = field.name.empty() ? &record : find_field(record, field.name);
    const auto read_inner = [&](const json& one) { return read_fields(one, field.inner, lines); };
    switch (field.kind) {
      case Field::logged:
      case Field::number:
        lines.push_back(fmt::format("{} {}", field.name, as_logged(value)));
        // A logged field passes even if it was not found.
        return field.kind == Field::logged || number_field(record, field.name).has_value();
      case Field::record:
        return value && value->is_object() && read_inner(*value);
      case Field::list:
        // An empty list passes, since there is no entry to fail.
        return value && value->is_array() && std::all_of(value->begin(), value->end(), read_inner);
    }
    return false;
  });
}

void log_failure(std::string_view module, std::string_view handler, int status) {
  cclog("返回错误码{}:{}:net_status:{}", module, handler, status);
}

// Logs the reply, and tells whether it is a success. For the handlers that read nothing of it.
bool succeeded(std::string_view module, std::string_view handler, int status,
               std::string_view body) {
  if (status != kHttpOk) {
    log_failure(module, handler, status);
    return false;
  }
  cclog("{}:{}:{}", module, handler, body);
  return true;
}

// Logs the reply, and gives it if it is a success that holds the fields used as they should be.
Record accept(std::string_view module, std::string_view handler, int status, std::string_view body,
              const Fields& fields) {
  if (!succeeded(module, handler, status, body)) return nullptr;
  std::vector<std::string> lines;
  Record reply = decode_json(body);
  if (!reply || !read_fields(*reply, fields, lines)) {
    // The status was a success here, so the malformed code is logged in its place to tell a bad
    // body from a failed request.
    log_failure(module, handler, kHttpMalformed);
    return nullptr;
  }
  // Held back until the whole reply has passed, so that a rejected one logs none of its fields.
  for (const auto& line : lines) cclog("{}", line);
  return reply;
}

}  // namespace

void ClientData::reg_callback_by_http(int status, Body body) {
  OnlineWindow* login = window("login");
  // Must come before the general test, which would treat a refused name as a network error and
  // call netErr instead of nameErr.
  if (status == kHttpRefused) {
    cclog("ClientData:reg_callback_by_http:名字中含有非法字符");
    if (login) login->nameErr();
    return;
  }
  const bool is_success = succeeded(kClientMgr, __func__, status, body);
  if (login) is_success ? login->initGamedata() : login->netErr();
}

void ClientData::login_callback_by_http(int status, Body body) {
  const Record reply =
      accept(kClientMgr, __func__, status, body,
             {{"user", Field::record, {{"role_name"}, {"tower_max"}, {"gold"}}}, number("stime")});
  if (OnlineWindow* login = window("login")) reply ? login->initGamedata() : login->netErr();
  if (!reply) return;
  // Must come before take_server_time: it measures from the stored time, and once that is the new
  // one the difference would be zero and no life regained.
  regain_fight_life(*number_field(*reply, "stime"));
  take_server_time(*reply);
}

void ClientData::connect_callback_by_http(int status, Body body) {
  // Pads an empty text to 68 letters W, which makes a dividing line in the log.
  if (succeeded(kClientMgr, __func__, status, body)) return cclog("{:W<68}", "");
  if (OnlineWindow* failure = window(kFailureWindow)) failure->connectFial();
}

void ClientData::play_start_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body, {{"gold"}, number("stime")});
  if (!reply) return show_failure();
  take_server_time(*reply);
  // Reached only with an accepted reply, so a failed start never enters the stage.
  if (OnlineWindow* goods = window("buygoods")) goods->enter();
}

void ClientData::play_end_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body, {{"tower_max"}, number("stime")});
  if (!reply) return show_failure();
  take_server_time(*reply);
}

void ClientData::get_ranking1_callback_by_http(int status, Body body) {
  take_ranking(1, __func__, status, body);
}

void ClientData::get_ranking2_callback_by_http(int status, Body body) {
  take_ranking(2, __func__, status, body);
}

// Serves both rankings. The handler's name is passed in because __func__ would name this method in
// the log.
void ClientData::take_ranking(int kind, std::string_view handler, int status, Body body) {
  const Record reply = accept(kClientMgr, handler, status, body,
                              {number("stime"), list("rank", {{"sn"}, {"role_name"}, {"point"}})});
  if (!reply) return show_failure();
  take_server_time(*reply);
  if (OnlineWindow* ranking = window("ranklist")) ranking->updataList(kind, *reply);
}

void ClientData::get_tower_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body,
                              {number("stime"), list("tower", {{"id"}, {"star"}, {"point"}})});
  // A failure here is only logged and brings up no window; the same holds for spending gold and
  // buying an item.
  if (reply) take_server_time(*reply);
}

void ClientData::use_gold_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientData, __func__, status, body, {number("stime"), {"gold"}});
  if (reply) take_server_time(*reply);
}

void ClientData::buy_item_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientData, __func__, status, body, {number("stime")});
  if (reply) take_server_time(*reply);
}

void ClientData::chat_enter_callback_by_http(int status, Body body) {
  if (!succeeded(kClientMgr, __func__, status, body)) show_failure();
}

void ClientData::chat_leave_callback_by_http(int status, Body body) {
  // The result is dropped on purpose: the call is made for its log line.
  succeeded(kClientMgr, __func__, status, body);
}

void ClientData::chat_send_callback_by_http(int status, Body body) {
  if (!succeeded(kClientMgr, __func__, status, body)) return show_failure();
  // The reply to a sent message holds the messages too, so they are shown before sendOver is
  // called. If they cannot be read, take_chat has already shown the failure, hence the bare
  // return.
  if (!take_chat(status, body)) return;
  if (OnlineWindow* chat = window("Wechat")) chat->sendOver(status, body);
}

void ClientData::chat_getmsg_callback_by_http(int status, Body body) { take_chat(status, body); }

bool ClientData::take_chat(int status, Body body) {
  // The name is fixed, so a sent message's reply is logged a second time under this one.
  const Record reply = accept(kClientMgr, "chat_getmsg_callback_by_http", status, body,
                              {list("", {{"name"}, {"time"}, {"msg"}})});
  if (!reply) {
    show_failure();
  } else if (OnlineWindow* chat = window("Wechat")) {
    chat->get_chatOver(status, *reply);
  }
  // True also when the chat window is gone: it tells of the reply, not of the display.
  return reply != nullptr;
}

void ClientData::friend_add_callback_by_http(int status, Body body) {
  if (!succeeded(kClientData, __func__, status, body)) show_failure();
}

void ClientData::friend_del_callback_by_http(int status, Body body) {
  if (!succeeded(kClientData, __func__, status, body)) return show_failure();
  // The list is not edited here but asked for anew, and that reply updates the window.
  world_.client_manager->friend_list();
}

void ClientData::friend_list_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientData, __func__, status, body,
                              {list("friends", {{"user_id"}, {"role_name"}, {"newmsg"}})});
  if (!reply) return show_failure();
  // at would throw on a missing key, but accept has already made sure that the list is there.
  if (OnlineWindow* friends = window("friendlist")) friends->updataList(reply->at("friends"));
}

void ClientData::mail_list_callback_by_http(int status, Body body) {
  const Record reply =
      accept(kClientData, __func__, status, body,
             {list("mails", {{"f_role_name"}, {"t_role_name"}, {"msg"}, {"add_time"}})});
  if (!reply) return show_failure();
  if (OnlineWindow* mails = window("friendMes")) mails->updataList(reply->at("mails"));
}

void ClientData::mail_send_callback_by_http(int status, Body body) {
  if (!succeeded(kClientData, __func__, status, body)) return show_failure();
  if (OnlineWindow* mails = window("friendMes")) mails->senUpdata();
}

void ClientData::take_server_time(const json& reply) {
  // The optional is not tested, so a caller must have named stime as a number in the fields it
  // gave to accept.
  world_.game_manager->setServertime(*number_field(reply, "stime"));
}

void ClientData::regain_fight_life(std::int64_t server_time) {
  GameManager& manager = *world_.game_manager;
  // Whole periods only: 4000 seconds give 4000 / 1800 = 2 lives. A server time at or before the
  // stored one gives zero or less and changes nothing.
  const std::int64_t periods = (server_time - manager.getServertime()) / kSecondsPerFightLife;
  if (periods > 0) manager.setUserFightLife(manager.getUserFightLife() + periods);
}

// Gives null when there is no such window, so callers test the result before using it.
OnlineWindow* ClientData::window(std::string_view key) const {
  return world_.ui_manager->find_window<OnlineWindow>(key);
}

void ClientData::show_failure() { world_.ui_manager->show_window(kFailureWindow); }

}  // namespace qm
