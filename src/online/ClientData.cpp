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

// What a reply must hold. A field without a name is the reply itself.
struct Field {
  // A text may be written as a bare number: an id, a date, a name made of digits.
  enum Kind { number, text, record, list };

  std::string_view name;
  Kind kind = number;
  std::vector<Field> inner{};  // of a record, or of each record of a list
};

using Fields = std::vector<Field>;

Field text(std::string_view name) { return {name, Field::text}; }

// Gathers the log lines that tell of the fields, for as long as they are as they should be.
bool read_fields(const json& record, const Fields& fields, std::vector<std::string>& lines) {
  return std::ranges::all_of(fields, [&](const Field& field) {
    if (!field.name.empty() && !record.contains(field.name)) return false;
    const json& value = field.name.empty() ? record : *record.find(field.name);
    const auto read_inner = [&](const json& one) { return read_fields(one, field.inner, lines); };
    if (field.kind == Field::record) return read_inner(value);
    if (field.kind == Field::list) {
      return value.is_array() && std::all_of(value.begin(), value.end(), read_inner);
    }
    lines.push_back(fmt::format("{} {}", field.name,
                                value.is_string() ? value.get<std::string>() : encode_json(value)));
    if (field.kind == Field::text) return value.is_string() || value.is_number();
    return number_field(record, field.name).has_value();
  });
}

// Logs the reply, and gives it if it is a success with those fields. Where none is needed, the
// body may be empty.
Record accept(std::string_view module, std::string_view handler, int status, std::string_view body,
              const Fields& fields = {}) {
  if (status == kHttpOk) {
    cclog("{}:{}:{}", module, handler, body);
    std::vector<std::string> lines;
    Record reply = decode_json(body.empty() ? "null" : body);
    if (reply && read_fields(*reply, fields, lines)) {
      for (const auto& line : lines) cclog("{}", line);
      return reply;
    }
    status = kHttpMalformed;
  }
  cclog("返回错误码{}:{}:net_status:{}", module, handler, status);
  return nullptr;
}

}  // namespace

void ClientData::reg_callback_by_http(int status, Body body) {
  OnlineWindow* login = window("login");
  if (status == kHttpRefused) {
    cclog("ClientData:reg_callback_by_http:名字中含有非法字符");
    if (login) login->nameErr();
    return;
  }
  const Record reply = accept(kClientMgr, __func__, status, body);
  if (login) reply ? login->initGamedata() : login->netErr();
}

void ClientData::login_callback_by_http(int status, Body body) {
  const Record reply =
      accept(kClientMgr, __func__, status, body,
             {{"user", Field::record, {text("role_name"), {"tower_max"}, {"gold"}}}, {"stime"}});
  if (OnlineWindow* login = window("login")) reply ? login->initGamedata() : login->netErr();
  if (!reply) return;
  regain_fight_life(*number_field(*reply, "stime"));
  take_server_time(*reply);
}

void ClientData::connect_callback_by_http(int status, Body body) {
  if (accept(kClientMgr, __func__, status, body)) return cclog("{:W<68}", "");
  if (OnlineWindow* failure = window(kFailureWindow)) failure->connectFial();
}

void ClientData::play_start_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body, {{"gold"}, {"stime"}});
  if (!reply) return show_failure();
  take_server_time(*reply);
  if (OnlineWindow* goods = window("buygoods")) goods->enter();
}

void ClientData::play_end_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body, {{"tower_max"}, {"stime"}});
  if (!reply) return show_failure();
  take_server_time(*reply);
}

void ClientData::get_ranking1_callback_by_http(int status, Body body) {
  take_ranking(1, __func__, status, body);
}

void ClientData::get_ranking2_callback_by_http(int status, Body body) {
  take_ranking(2, __func__, status, body);
}

void ClientData::take_ranking(int kind, std::string_view handler, int status, Body body) {
  const Record reply =
      accept(kClientMgr, handler, status, body,
             {{"stime"}, {"rank", Field::list, {{"sn"}, text("role_name"), {"point"}}}});
  if (!reply) return show_failure();
  take_server_time(*reply);
  if (OnlineWindow* ranking = window("ranklist")) ranking->updataList(kind, *reply);
}

void ClientData::get_tower_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientMgr, __func__, status, body,
                              {{"stime"}, {"tower", Field::list, {{"id"}, {"star"}, {"point"}}}});
  if (reply) take_server_time(*reply);
}

void ClientData::use_gold_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientData, __func__, status, body, {{"stime"}, {"gold"}});
  if (reply) take_server_time(*reply);
}

void ClientData::buy_item_callback_by_http(int status, Body body) {
  const Record reply = accept(kClientData, __func__, status, body, {{"stime"}});
  if (reply) take_server_time(*reply);
}

void ClientData::chat_enter_callback_by_http(int status, Body body) {
  if (!accept(kClientMgr, __func__, status, body)) show_failure();
}

void ClientData::chat_leave_callback_by_http(int status, Body body) {
  accept(kClientMgr, __func__, status, body);
}

void ClientData::chat_send_callback_by_http(int status, Body body) {
  if (!accept(kClientMgr, __func__, status, body)) return show_failure();
  if (!take_chat(status, body)) return;
  if (OnlineWindow* chat = window("Wechat")) chat->sendOver(status, body);
}

void ClientData::chat_getmsg_callback_by_http(int status, Body body) { take_chat(status, body); }

bool ClientData::take_chat(int status, Body body) {
  const Record reply = accept(kClientMgr, "chat_getmsg_callback_by_http", status, body,
                              {{"", Field::list, {text("name"), text("time"), text("msg")}}});
  if (!reply) {
    show_failure();
  } else if (OnlineWindow* chat = window("Wechat")) {
    chat->get_chatOver(status, *reply);
  }
  return reply != nullptr;
}

void ClientData::friend_add_callback_by_http(int status, Body body) {
  if (!accept(kClientData, __func__, status, body)) show_failure();
}

void ClientData::friend_del_callback_by_http(int status, Body body) {
  if (!accept(kClientData, __func__, status, body)) return show_failure();
  world_.client_manager->friend_list();
}

void ClientData::friend_list_callback_by_http(int status, Body body) {
  const Record reply =
      accept(kClientData, __func__, status, body,
             {{"friends", Field::list, {text("user_id"), text("role_name"), {"newmsg"}}}});
  if (!reply) return show_failure();
  if (OnlineWindow* friends = window("friendlist")) friends->updataList(reply->at("friends"));
}

void ClientData::mail_list_callback_by_http(int status, Body body) {
  const Fields mail{text("f_role_name"), text("t_role_name"), text("msg"), text("add_time")};
  const Record reply = accept(kClientData, __func__, status, body, {{"mails", Field::list, mail}});
  if (!reply) return show_failure();
  if (OnlineWindow* mails = window("friendMes")) mails->updataList(reply->at("mails"));
}

void ClientData::mail_send_callback_by_http(int status, Body body) {
  if (!accept(kClientData, __func__, status, body)) return show_failure();
  if (OnlineWindow* mails = window("friendMes")) mails->senUpdata();
}

void ClientData::take_server_time(const json& reply) {
  world_.game_manager->setServertime(*number_field(reply, "stime"));
}

void ClientData::regain_fight_life(std::int64_t server_time) {
  GameManager& manager = *world_.game_manager;
  const std::int64_t periods = (server_time - manager.getServertime()) / kSecondsPerFightLife;
  if (periods > 0) manager.setUserFightLife(manager.getUserFightLife() + periods);
}

OnlineWindow* ClientData::window(std::string_view key) const {
  return world_.ui_manager->find_window<OnlineWindow>(key);
}

void ClientData::show_failure() { world_.ui_manager->show_window(kFailureWindow); }

}  // namespace qm
