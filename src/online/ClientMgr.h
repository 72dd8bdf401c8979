#pragma once

#include "engine/net/HttpClient.h"
#include "online/ClientData.h"

namespace qm {

// The queries of the web query service. None waits for its reply, which goes to its own handler in
// `ClientData`, so several may be under way at once.
class ClientMgr {
 public:
  struct PlayResult {
    int tower_id;
    std::int64_t point;
  };

  explicit ClientMgr(GameWorld& world);

  void init();
  void setDeviceId(std::string id) { user_name = std::move(id); }

  void reg(std::string_view role);
  void login();
  void connect();
  void play_start(int level);
  void play_end(PlayResult result);
  void get_ranking1();
  void get_ranking2();
  void get_tower();
  void use_gold(std::int64_t amount);
  // The service hears only of the gold.
  void buy_item(int /*item*/, std::int64_t amount) { use_gold(amount); }
  void chat_enter();
  void chat_leave();
  void chat_send(std::string_view text);
  void chat_getmsg();
  void friend_add(std::string_view user);
  void friend_del(std::string_view user);
  void friend_list();
  void mail_list(std::string_view user);
  void mail_send(std::string_view user, std::string_view text);

 private:
  using Parameters = std::initializer_list<std::pair<std::string_view, std::string_view>>;

  std::string address(std::string_view type, Parameters parameters = {}) const;
  void send(const std::string& query, ClientData::Handler handler);
  void log_and_send(const std::string& query, ClientData::Handler handler);

  const Settings& settings_;
  ClientData handlers_;
  HttpClient client_;
  std::string user_name;
};

}  // namespace qm
