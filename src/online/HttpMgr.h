#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "core/GameWorld.h"
#include "core/timer.h"
#include "engine/net/HttpClient.h"

namespace qm {

// Gets an HttpStatus other than kHttpDropped and, for kHttpOk with a body, the decoded reply.
using HttpCallback = std::function<void(int status, const nlohmann::json* data)>;

// Sends reports to the report service. It tracks one request at a time: every reply goes to the
// function given last.
class HttpMgr {
 public:
  static constexpr int showLoadingTime = 1;
  static constexpr int showFailTime = 5;

  explicit HttpMgr(GameWorld& world);

  void init();

  // A type word, then "&name=value" pairs whose values the caller has URL-encoded.
  void Reques(std::string request, HttpCallback reply = nullptr);
  void register_(std::string_view role, HttpCallback reply);
  // Sends the last request again, if there was one.
  void recall();
  void re_callBack(int status, std::string_view body);

  void reques_check();
  int seconds_waited() const { return seconds_waited_; }
  // Once, until the next request or reply.
  void showErrorDlg();
  void closeHttpDlg();

  void setDeviceId(std::string id);
  void setUrl(std::string address) { base_address_ = std::move(address); }
  const std::string& test_call() const { return base_address_; }
  static std::optional<std::string> jsonEncode(const nlohmann::json& value);

 private:
  void send();
  void deliver(const HttpCallback& reply, std::string_view body);

  GameWorld& world_;
  HttpClient client_;
  std::string base_address_;
  HttpCallback callback;
  std::optional<std::string> requestStr;
  std::string userStr;
  std::string role_part_;  // of a registration
  std::string device_id_ = "0";
  timer retime;
  const TimerFunction retimefun = [this] { reques_check(); };
  int seconds_waited_ = 0;
  bool is_loading_shown_ = false;
  bool is_error_shown_ = false;
};

// Trial queries to a development server, whose replies are only logged.
void get_ranking_data(HttpClient& client, const Settings& settings);
void get_user_data(HttpClient& client, const Settings& settings);
void get_ranking_data_back(int status, std::string_view body);
void get_user_data_back(int status, std::string_view body);

}  // namespace qm
