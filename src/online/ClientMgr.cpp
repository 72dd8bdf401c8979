/*
 * Turns a call from the game into one GET query and names the `ClientData` member function that
 * takes its reply. The public methods differ in type word, extra parameters, handler and whether
 * the query is logged; `address` builds the text, then `send` or `log_and_send` passes it to the
 * HTTP client. The user name goes into each address, and `init` resets it, so `setDeviceId` has to
 * come after `init`.
 */
#include "online/ClientMgr.h"

#include "engine/base/log.h"

namespace qm {

ClientMgr::ClientMgr(GameWorld& world)
    : settings_(world.engine.settings), handlers_(world), client_(world.engine.scheduler) {}

void ClientMgr::init() {
  cclog("ClientMgr:init");
  user_name = "12345678999";  // a placeholder, until a device id is set
}

// Values are URL-encoded, but the type and the parameter names go in as they stand, so they must
// be plain words. With the defaults, `play_start(3)` ends in
// "/vornek/api.php?type=play_start&user=12345678999&tower=3".
std::string ClientMgr::address(std::string_view type, Parameters parameters) const {
  auto query =
      fmt::format("{}/vornek/api.php?type={}&user={}",
                  settings_.text("QUERY_HOST", "http://127.0.0.1"), type, url_encode(user_name));
  for (const auto& [name, value] : parameters)
    query += fmt::format("&{}={}", name, url_encode(value));
  return query;
}

// The bound handler keeps a pointer to `handlers_`, which is declared before `client_` and so is
// destroyed after it.
void ClientMgr::send(const std::string& query, ClientData::Handler handler) {
  client_.get(query, std::bind_front(handler, &handlers_));
}

// The log gets the whole query, user name and message text included. The registration, login and
// play queries call `send` directly and leave no such line.
void ClientMgr::log_and_send(const std::string& query, ClientData::Handler handler) {
  cclog("{}", query);
  send(query, handler);
}

void ClientMgr::reg(std::string_view role) {
  send(address("reg", {{"role", role}}), &ClientData::reg_callback_by_http);
}

void ClientMgr::login() { send(address("login"), &ClientData::login_callback_by_http); }

// Asks the same "login" question as `login`; only the handler of the reply differs.
void ClientMgr::connect() { send(address("login"), &ClientData::connect_callback_by_http); }

void ClientMgr::play_start(int level) {
  // `Parameters` holds views, here of a temporary string that lasts until the end of this
  // statement. `address` has copied it by then, so the list must not be kept for later.
  send(address("play_start", {{"tower", std::to_string(level)}}),
       &ClientData::play_start_callback_by_http);
}

void ClientMgr::play_end(PlayResult result) {
  cclog("data.tower_id {}", result.tower_id);
  cclog("data.point {}", result.point);
  // Both fields are integers, so nothing needs JSON escaping, and doubled braces come out single.
  // Tower 3 with 500 points gives {"tower_id":3,"point":500}, which `address` then encodes as one
  // parameter.
  const auto data = fmt::format(R"({{"tower_id":{},"point":{}}})", result.tower_id, result.point);
  send(address("play_end", {{"data", data}}), &ClientData::play_end_callback_by_http);
}

void ClientMgr::get_ranking1() {
  log_and_send(address("ranking1"), &ClientData::get_ranking1_callback_by_http);
}

void ClientMgr::get_ranking2() {
  log_and_send(address("ranking2"), &ClientData::get_ranking2_callback_by_http);
}

void ClientMgr::get_tower() {
  log_and_send(address("tower"), &ClientData::get_tower_callback_by_http);
}

// `buy_item` ends here too, so the reply to a purchase also goes to `use_gold_callback_by_http`.
void ClientMgr::use_gold(std::int64_t amount) {
  log_and_send(address("use_gold", {{"gold", std::to_string(amount)}}),
               &ClientData::use_gold_callback_by_http);
}

void ClientMgr::chat_enter() {
  log_and_send(address("chat_enter"), &ClientData::chat_enter_callback_by_http);
}

void ClientMgr::chat_leave() {
  log_and_send(address("chat_leave"), &ClientData::chat_leave_callback_by_http);
}

void ClientMgr::chat_send(std::string_view text) {
  log_and_send(address("chat_send", {{"msg", text}}), &ClientData::chat_send_callback_by_http);
}

void ClientMgr::chat_getmsg() {
  log_and_send(address("chat_getmsg"), &ClientData::chat_getmsg_callback_by_http);
}

void ClientMgr::friend_add(std::string_view user) {
  log_and_send(address("friend_add", {{"to_user", user}}),
               &ClientData::friend_add_callback_by_http);
}

void ClientMgr::friend_del(std::string_view user) {
  log_and_send(address("friend_del", {{"to_user", user}}),
               &ClientData::friend_del_callback_by_http);
}

void ClientMgr::friend_list() {
  log_and_send(address("friend_list"), &ClientData::friend_list_callback_by_http);
}

void ClientMgr::mail_list(std::string_view user) {
  log_and_send(address("mail_list", {{"to_user", user}}), &ClientData::mail_list_callback_by_http);
}

void ClientMgr::mail_send(std::string_view user, std::string_view text) {
  log_and_send(address("mail_send", {{"to_user", user}, {"msg", text}}),
               &ClientData::mail_send_callback_by_http);
}

}  // namespace qm
