// The input is the body of a successful reply. It goes to every reader of one, but the one that
// only answers with another query.
#include "core/GameManager.h"
#include "fuzz.h"
#include "online/ClientData.h"
#include "online/HttpMgr.h"
#include "online/records.h"
#include "screens/GameLost.h"

namespace qm {
namespace {

constexpr ClientData::Handler kHandlers[] = {
    &ClientData::reg_callback_by_http,          &ClientData::login_callback_by_http,
    &ClientData::connect_callback_by_http,      &ClientData::play_start_callback_by_http,
    &ClientData::play_end_callback_by_http,     &ClientData::get_ranking1_callback_by_http,
    &ClientData::get_ranking2_callback_by_http, &ClientData::get_tower_callback_by_http,
    &ClientData::use_gold_callback_by_http,     &ClientData::buy_item_callback_by_http,
    &ClientData::chat_enter_callback_by_http,   &ClientData::chat_leave_callback_by_http,
    &ClientData::chat_send_callback_by_http,    &ClientData::chat_getmsg_callback_by_http,
    &ClientData::friend_add_callback_by_http,   &ClientData::friend_list_callback_by_http,
    &ClientData::mail_list_callback_by_http,    &ClientData::mail_send_callback_by_http,
};

struct Subject {
  // Makes the lost screen the reader of reports. No frame runs, so the request never leaves.
  Subject() { lost.go_play_end(""); }

  Harness game;
  GameLost lost{game.world()};
};

}  // namespace

void fuzz(std::string_view input) {
  static Subject subject;
  GameWorld& world = subject.game.world();
  constexpr int kFightLife = 5;
  world.game_manager->setUserFightLife(kFightLife);

  ClientData handlers(world);
  for (const auto handler : kHandlers) (handlers.*handler)(kHttpOk, input);
  world.http_manager->re_callBack(kHttpOk, input);
  as_utf8(input);

  if (world.game_manager->getUserFightLife() < kFightLife) fail("a reply has taken fight life");
}

}  // namespace qm
