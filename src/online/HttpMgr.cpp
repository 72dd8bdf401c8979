/*
 * Sends a request made of a base address, a type word with parameters, the user and, for a
 * registration, a role, and gives the reply to one stored function. `Reques` and `register_`
 * replace the stored request and function before `send`; `recall` sends them again as they are.
 * `send` starts a count of the seconds waited, and `re_callBack` ends it and has `deliver` decode
 * a good reply. `init` sets the base address, so it comes before the first request.
 */
#include "online/HttpMgr.h"

#include <utility>

#include "core/GameManager.h"
#include "engine/base/log.h"
#include "online/OnlineWindow.h"
#include "online/records.h"
#include "ui/GameUIManager.h"

namespace qm {
namespace {

void log_failure(int status) { cclog("返回错误码net_status:{}", status); }

std::string development_query(const Settings& settings) {
  return settings.text("DEV_URL", "http://127.0.0.1/api.php") + "?type=";
}

void log_trial_reply(std::string_view name, int status, std::string_view body) {
  if (status != kHttpOk) return log_failure(status);
  cclog("{}:{}", name, body);
  // Decoded only to find out whether it is sound; the result is dropped.
  if (!decode_json(body)) log_failure(kHttpMalformed);
}

// The log tells of any server time that a reply gives; only a sound one is kept.
void take_server_time(GameManager& manager, const nlohmann::json& reply) {
  const auto* time = find_field(reply, "stime");
  if (!time || is_empty_field(reply, "stime")) return;
  cclog("stime {}", as_logged(time));
  if (const auto sound = number_field(reply, "stime")) manager.setServertime(*sound);
}

}  // namespace

HttpMgr::HttpMgr(GameWorld& world)
    : world_(world), client_(world.engine.scheduler), retime(world.engine.scheduler) {}

void HttpMgr::init() {
  base_address_ =
      world_.engine.settings.text("REPORT_HOST", "http://127.0.0.1") + "/ketz/api.php?type=";
  callback = nullptr;
  requestStr.reset();
  userStr.clear();
  retime.stop();
}

void HttpMgr::Reques(std::string request, HttpCallback reply) {
  requestStr = std::move(request);
  // Otherwise the role of an earlier registration would trail this request.
  role_part_.clear();
  callback = std::move(reply);
  send();
}

void HttpMgr::register_(std::string_view role, HttpCallback reply) {
  requestStr = "reg";
  role_part_ = "&role=" + url_encode(role);
  callback = std::move(reply);
  send();
}

// Closes the windows even when there is nothing to send. The reply goes to the function stored
// with the request.
void HttpMgr::recall() {
  closeHttpDlg();
  if (requestStr) send();
}

void HttpMgr::send() {
  closeHttpDlg();
  retime.stop();
  seconds_waited_ = 0;
  retime.start(1, retimefun);
  client_.get(base_address_ + *requestStr + userStr + role_part_,
              [this](int status, std::string_view body) { re_callBack(status, body); });
}

// Each tick arms the next, so the count grows by one a tick until `send`, `re_callBack` or `init`
// stops the timer.
void HttpMgr::reques_check() {
  retime.stop();
  ++seconds_waited_;
  retime.start(1, retimefun);
}

void HttpMgr::re_callBack(int status, std::string_view body) {
  retime.stop();
  seconds_waited_ = 0;
  closeHttpDlg();

  // A copy, since it may well send the next request.
  const HttpCallback reply = callback;
  if (status == kHttpOk) {
    // With no function to give it to, a good reply is not decoded, and its server time is not
    // taken either.
    if (reply) deliver(reply, body);
  } else if (status != kHttpDropped) {
    log_failure(status);
    if (reply) reply(status, nullptr);
  }
}

void HttpMgr::deliver(const HttpCallback& reply, std::string_view body) {
  cclog("{}", body);
  if (body.empty()) return reply(kHttpOk, nullptr);
  const Record data = decode_json(body);
  // Goes back through the failure branch, so the function gets kHttpMalformed and null. It cannot
  // loop, since that branch does not decode.
  if (!data) return re_callBack(kHttpMalformed, {});
  // The time is set first, so that the function already finds it in the manager. `data` is held
  // only until this returns; a function that needs the reply later has to copy it.
  take_server_time(*world_.game_manager, *data);
  reply(kHttpOk, data.get());
}

void HttpMgr::showErrorDlg() {
  // `std::exchange` returns the old flag while setting it, so repeated calls show the window once,
  // until `closeHttpDlg` clears the flag.
  if (!std::exchange(is_error_shown_, true)) world_.ui_manager->show_window(kFailureWindow);
}

void HttpMgr::closeHttpDlg() {
  if (std::exchange(is_loading_shown_, false)) world_.ui_manager->hide_window("httploading");
  if (std::exchange(is_error_shown_, false)) world_.ui_manager->hide_window(kFailureWindow);
}

// `init` empties the user part, so the id has to be set after it.
void HttpMgr::setDeviceId(std::string id) {
  device_id_ = std::move(id);
  userStr = "&user=" + url_encode(device_id_);
}

std::optional<std::string> HttpMgr::jsonEncode(const nlohmann::json& value) {
  auto text = encode_json(value);
  // No JSON value is written as empty text, so empty text means that encoding failed.
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Uses the given client directly, so the timer, the windows and the stored function of `HttpMgr`
// play no part.
void get_ranking_data(HttpClient& client, const Settings& settings) {
  client.get(development_query(settings) + "ranking", get_ranking_data_back);
}

void get_user_data(HttpClient& client, const Settings& settings) {
  const auto role = url_encode(settings.text("DEV_ROLE", "tester"));
  client.get(development_query(settings) + "reg&user=12&role=" + role, get_user_data_back);
}

void get_ranking_data_back(int status, std::string_view body) {
  log_trial_reply("get_ranking_data_back", status, body);
}

void get_user_data_back(int status, std::string_view body) {
  log_trial_reply("get_user_data_back", status, body);
}

}  // namespace qm
