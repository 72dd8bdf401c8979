#pragma once

#include "core/GameWorld.h"

namespace qm {

class OnlineWindow;

// What the web query service's replies do, each given its HttpStatus and its body. A reply that
// lacks a field that its handler uses, or holds one in the wrong form, is a failure like any other;
// a field that the handler only logs is logged as it came, and a handler that reads nothing of the
// body takes any.
class ClientData {
 public:
  using Body = std::string_view;
  using Handler = void (ClientData::*)(int status, Body body);

  explicit ClientData(GameWorld& world) : world_(world) {}

  void reg_callback_by_http(int status, Body body);
  void login_callback_by_http(int status, Body body);
  void connect_callback_by_http(int status, Body body);
  void play_start_callback_by_http(int status, Body body);
  void play_end_callback_by_http(int status, Body body);
  void get_ranking1_callback_by_http(int status, Body body);
  void get_ranking2_callback_by_http(int status, Body body);
  void get_tower_callback_by_http(int status, Body body);
  void use_gold_callback_by_http(int status, Body body);
  void buy_item_callback_by_http(int status, Body body);
  void chat_enter_callback_by_http(int status, Body body);
  void chat_leave_callback_by_http(int status, Body body);
  void chat_send_callback_by_http(int status, Body body);
  void chat_getmsg_callback_by_http(int status, Body body);
  void friend_add_callback_by_http(int status, Body body);
  void friend_del_callback_by_http(int status, Body body);
  void friend_list_callback_by_http(int status, Body body);
  void mail_list_callback_by_http(int status, Body body);
  void mail_send_callback_by_http(int status, Body body);

 private:
  void take_ranking(int kind, std::string_view handler, int status, Body body);
  bool take_chat(int status, Body body);
  void take_server_time(const nlohmann::json& reply);
  void regain_fight_life(std::int64_t server_time);
  OnlineWindow* window(std::string_view key) const;
  void show_failure();

  GameWorld& world_;
};

}  // namespace qm
