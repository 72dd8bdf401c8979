/*
 * Runs the client's operations against a local web server and checks the query sent, the log, the
 * server time kept and what the windows are told. A call on `client` sends a request, `serve`
 * answers it, and the matching callback logs the body and its fields, stores what it needs and may
 * hand data on to a window. Tests of replies alone skip the network and call the callbacks of
 * `handlers` with a status and a body. Log, `told` and server time live on between steps, so they
 * are reset where a step needs a clean start.
 */
#include "online/ClientMgr.h"

#include "OnlineTest.h"
#include "core/GameManager.h"

namespace qm {
namespace {

// Both arguments go in as raw JSON, not as strings, so a caller can pass null, -1 or a quoted word
// to spoil just one field.
std::string login_reply(std::string_view time, std::string_view gold = "9") {
  return fmt::format(
      R"({{"user": {{"role_name": "李", "tower_max": 3, "gold": {}}}, "stime": {}}})", gold, time);
}

class ClientMgrTest : public OnlineTest {
 protected:
  ClientMgrTest() { listen_in_windows(); }

  ClientMgr& client = *world().client_manager;
  GameManager& manager = *world().game_manager;
  // Made for the same world, so a callback called here changes the manager and store that the
  // tests read.
  ClientData handlers{world()};
};

TEST_F(ClientMgrTest, EachOperationSendsItsQueryAndHandsOnItsReplyOrItsFailure) {
  struct Case {
    std::function<void()> call;
    std::string query, handler, body;
    Strings on_success, on_failure;
  };
  const Strings shown{"loginfial show"};
  const std::string rank = R"({"stime":9,"rank":[{"sn":1,"role_name":"a","point":"20"}]})";
  const std::string chat = R"([{"msg":"hi","name":"a","time":4}])";
  const std::string friends = R"([{"newmsg":"0","role_name":"a","user_id":7}])";
  const std::string mails =
      R"([{"add_time":"noon","f_role_name":"a","msg":"m","t_role_name":"b"}])";
  // Also the reply for buy_item, which sends a use_gold query with its second argument, 6, as the
  // gold.
  const std::string gold = R"({"stime":9,"gold":1})";
  // clang-format off
  const Case cases[] = {
      {[&] { client.reg("a b&c"); }, "reg&user=u%201&role=a%20b%26c", "ClientMgr:reg", "",
       {"login initGamedata"}, {"login netErr"}},
      {[&] { client.login(); }, "login&user=u%201", "ClientMgr:login", login_reply("9"),
       {"login initGamedata"}, {"login netErr"}},
      {[&] { client.connect(); }, "login&user=u%201", "ClientMgr:connect", "",
       {}, {"loginfial connectFial"}},
      {[&] { client.play_start(12); }, "play_start&user=u%201&tower=12", "ClientMgr:play_start", gold,
       {"buygoods enter"}, shown},
      {[&] { client.play_end({3, 40}); },
       "play_end&user=u%201&data=%7B%22tower_id%22%3A3%2C%22point%22%3A40%7D", "ClientMgr:play_end",
       R"({"stime":9,"tower_max":3})", {}, shown},
      {[&] { client.get_ranking1(); }, "ranking1&user=u%201", "ClientMgr:get_ranking1", rank,
       {"ranklist 1"}, shown},
      {[&] { client.get_ranking2(); }, "ranking2&user=u%201", "ClientMgr:get_ranking2", rank,
       {"ranklist 2"}, shown},
      {[&] { client.get_tower(); }, "tower&user=u%201", "ClientMgr:get_tower",
       R"({"stime":9,"tower":[{"id":1,"star":2,"point":3}]})", {}, {}},
      {[&] { client.use_gold(5); }, "use_gold&user=u%201&gold=5", "ClientData:use_gold", gold, {}, {}},
      {[&] { client.buy_item(2, 6); }, "use_gold&user=u%201&gold=6", "ClientData:use_gold", gold, {}, {}},
      {[&] { client.chat_enter(); }, "chat_enter&user=u%201", "ClientMgr:chat_enter", "", {}, shown},
      {[&] { client.chat_leave(); }, "chat_leave&user=u%201", "ClientMgr:chat_leave", "", {}, {}},
      {[&] { client.chat_send("="); }, "chat_send&user=u%201&msg=%3D", "ClientMgr:chat_send", chat,
       {"Wechat chat " + chat, "Wechat sendOver"}, shown},
      {[&] { client.chat_getmsg(); }, "chat_getmsg&user=u%201", "ClientMgr:chat_getmsg", chat,
       {"Wechat chat " + chat}, shown},
      {[&] { client.friend_add("7"); }, "friend_add&user=u%201&to_user=7", "ClientData:friend_add", "",
       {}, shown},
      {[&] { client.friend_list(); }, "friend_list&user=u%201", "ClientData:friend_list",
       R"({"friends":)" + friends + "}", {"friendlist " + friends}, shown},
      {[&] { client.mail_list("7"); }, "mail_list&user=u%201&to_user=7", "ClientData:mail_list",
       R"({"mails":)" + mails + "}", {"friendMes " + mails}, shown},
      {[&] { client.mail_send("7", ""); }, "mail_send&user=u%201&to_user=7&msg=", "ClientData:mail_send",
       "", {"friendMes senUpdata"}, shown},
  };
  // clang-format on
  client.setDeviceId("u 1");
  // The space in the device id shows that each query escapes it, as u%201. Every operation runs
  // three times: refused by the server, answered with a spoilt body and answered well.
  for (const auto& [call, query, handler, body, on_success, on_failure] : cases) {
    SCOPED_TRACE(query);
    log.lines.clear();
    // Good replies carry stime 9 or none, so starting from 1 tells a kept time from an untouched
    // one.
    manager.setServertime(1);
    call();
    // The body is sound but the status is an error, so nothing in it may be used, its stime
    // included.
    serve(web, body, "500 Broken");
    wait_for_log(fmt::format("返回错误码{}_callback_by_http:net_status:2", handler));
    EXPECT_EQ(std::exchange(told, {}), on_failure);

    // Only a handler that reads the body can find it broken.
    call();
    serve(web, body + "}");
    if (body.empty()) {
      // These handlers log the body without decoding it, so even a lone brace counts as success.
      wait_for_log(handler + "_callback_by_http:}");
      EXPECT_EQ(std::exchange(told, {}), on_success);
    } else {
      wait_for_log("_callback_by_http:net_status:6");  // chat_send's by chat_getmsg's handler
      EXPECT_EQ(std::exchange(told, {}), on_failure);
    }
    EXPECT_EQ(manager.getServertime(), 1);

    log.lines.clear();
    call();
    EXPECT_EQ(serve(web, body), "/vornek/api.php?type=" + query);
    // Registration, login and play requests keep their address out of the log; play_ takes in both
    // play_start and play_end.
    const bool is_quiet =
        query.starts_with("reg") || query.starts_with("login") || query.starts_with("play_");
    EXPECT_EQ(logged(web.address("http") + "/vornek/api.php?type=" + query), is_quiet ? 0 : 1);
    wait_for_log(handler + "_callback_by_http:" + body);
    EXPECT_EQ(logged("返回错误码"), 0);
    EXPECT_EQ(std::exchange(told, {}), on_success);
    EXPECT_EQ(manager.getServertime(), body.find("stime") == body.npos ? 1 : 9);
  }
}

TEST_F(ClientMgrTest, TheLogTellsOfEachFieldAfterTheBody) {
  const std::string tower =
      R"({"tower":[{"id":1,"star":2,"point":3},{"id":4,"star":5,"point":"6"}],"stime":9})";
  log.lines.clear();
  handlers.get_tower_callback_by_http(0, tower);
  handlers.connect_callback_by_http(0, "");
  handlers.buy_item_callback_by_http(0, R"({"stime":12})");
  client.play_end({3, 40});
  // The handler sets the order, not the body: stime follows the body at once although the reply
  // holds it last. The text "6" is logged without its quotes, and play_end logs its data on
  // sending, before there is a reply.
  EXPECT_EQ(log.lines, (Strings{"ClientMgr:get_tower_callback_by_http:" + tower, "stime 9", "id 1",
                                "star 2", "point 3", "id 4", "star 5", "point 6",
                                "ClientMgr:connect_callback_by_http:", std::string(68, 'W'),
                                R"(ClientData:buy_item_callback_by_http:{"stime":12})", "stime 12",
                                "data.tower_id 3", "data.point 40"}));
  EXPECT_EQ(manager.getServertime(), 12);
}

TEST_F(ClientMgrTest, DeletingAFriendFetchesTheListAgainUnlessItFails) {
  handlers.friend_del_callback_by_http(kHttpTimedOut, "");
  EXPECT_EQ(told, Strings{"loginfial show"});
  // A friend_list request logs its address, so no such line means that none was sent.
  EXPECT_EQ(logged("type=friend_list"), 0);

  client.friend_del("7");
  EXPECT_EQ(serve(web, ""), "/vornek/api.php?type=friend_del&user=12345678999&to_user=7");
  // The test makes no second call: the good answer to the deletion sends this request by itself.
  EXPECT_EQ(serve(web, R"({"friends": []})"), "/vornek/api.php?type=friend_list&user=12345678999");
}

TEST_F(ClientMgrTest, ARefusedRegistrationBlamesTheName) {
  client.reg("?");
  serve(web, "", "400 Bad Request");
  wait_for_log("ClientData:reg_callback_by_http:名字中含有非法字符");
  // Status 400 blames the name, whereas a 500 in the first test gives login netErr.
  EXPECT_EQ(told, Strings{"login nameErr"});
}

TEST_F(ClientMgrTest, ALoginAddsAFightLifeForEachHalfHourSinceTheLast) {
  // A life takes 1800 seconds: 3 hours give 6, so 12 becomes 18, while 19 stops at 20. With 1799
  // seconds there is none yet, and a time before the last takes none away. The last entry makes
  // the new time exactly INT64_MAX; its half hours, about 5 * 10^15, do not fit into 32 bits, so
  // the limit must apply before the count is narrowed.
  constexpr std::int64_t kLast = 1'000'000, kHour = 3600;
  const std::tuple<int, std::int64_t, int> cases[] = {
      {12, 3 * kHour, 18}, {19, 3 * kHour, 20}, {0, 11 * kHour, 20},       {20, kHour, 20},
      {5, 1799, 5},        {5, -3 * kHour, 5},  {5, INT64_MAX - kLast, 20}};
  for (const auto& [before, passed, after] : cases) {
    manager.setUserFightLife(before);
    manager.setServertime(kLast);
    handlers.login_callback_by_http(0, login_reply(std::to_string(kLast + passed)));
    EXPECT_EQ(manager.getUserFightLife(), after) << passed;
    EXPECT_EQ(manager.getServertime(), kLast + passed);
  }
}

TEST_F(ClientMgrTest, AReplyThatLacksAFieldOrHasAWrongOneStoresNothing) {
  const auto before = store().values();
  // The first four spoil only the time: null, a word, a negative number and one far beyond 64
  // bits. The rest lack a proper user, and a good stime of 9000 beside it must not be stored
  // either.
  for (const std::string& body :
       {login_reply("null"), login_reply("\"soon\""), login_reply("-1"), login_reply("1e99"),
        std::string(R"({"stime": 9000})"), std::string("[]"),
        std::string(R"({"stime": 9000, "user": 1})"), std::string()}) {
    handlers.login_callback_by_http(0, body);
    EXPECT_EQ(std::exchange(told, {}), Strings{"login netErr"}) << body;
  }
  handlers.get_ranking1_callback_by_http(0, R"({"rank": []})");
  handlers.get_ranking1_callback_by_http(0, R"({"stime": 9, "rank": {}})");
  handlers.chat_send_callback_by_http(0, "{}");
  for (const auto* friends : {R"({"friends": {}})", R"({"friends": 7})", "{}"}) {
    handlers.friend_list_callback_by_http(0, friends);
  }
  // Two rankings, one chat reply and three friend lists make six.
  EXPECT_EQ(told, Strings(6, "loginfial show"));
  EXPECT_EQ(store().values(), before);
}

TEST_F(ClientMgrTest, AFieldThatIsOnlyLoggedIsLoggedAsItCame) {
  manager.setUserFightLife(12);
  manager.setServertime(1'000'000);
  log.lines.clear();
  // Only stime is needed here; the other three may have any type. It lies 10800 seconds after the
  // time set above, which adds 6 lives to the 12.
  const std::string login =
      R"({"user": {"role_name": 7, "tower_max": "", "gold": []}, "stime": 1010800})";
  handlers.login_callback_by_http(0, login);
  EXPECT_EQ(told, Strings{"login initGamedata"});
  EXPECT_EQ(manager.getUserFightLife(), 18);
  EXPECT_EQ(manager.getServertime(), 1'010'800);
  EXPECT_EQ(log.lines, (Strings{"ClientMgr:login_callback_by_http:" + login, "role_name 7",
                                "tower_max ", "gold []", "stime 1010800"}));

  for (const auto& [reply, time] : {std::pair{R"({"tower_max": "", "stime": 5})", 5},
                                    {R"({"tower_max": null, "stime": "6"})", 6},
                                    {R"({"stime": 7})", 7}}) {
    log.lines.clear();
    handlers.play_end_callback_by_http(0, reply);
    EXPECT_EQ(manager.getServertime(), time);
    EXPECT_EQ(logged("返回错误码"), 0) << reply;
  }
  // Looks at the log of the last reply, the one without tower_max: entry 0 is the body, entry 1
  // the field.
  EXPECT_EQ(log.lines.at(1), "tower_max null") << "missing";
  EXPECT_EQ(told, Strings{"login initGamedata"}) << "no failure shown";
}

TEST_F(ClientMgrTest, AFieldThatIsOnlyLoggedMayBeEmptyOrMissing) {
  struct Case {
    std::function<void()> call;
    std::string handler, field;
    std::string reply;  // with @ where the field goes
    std::string told;   // how the only hand-over begins, if there is one
  };
  // clang-format off
  const Case cases[] = {
      {[&] { client.play_start(3); }, "ClientMgr:play_start", "gold", R"({@"stime": 9})",
       "buygoods enter"},
      {[&] { client.use_gold(5); }, "ClientData:use_gold", "gold", R"({@"stime": 9})", ""},
      {[&] { client.get_ranking1(); }, "ClientMgr:get_ranking1", "sn",
       R"({"stime": 9, "rank": [{@"role_name": "a", "point": 1}]})", "ranklist 1"},
      {[&] { client.get_ranking2(); }, "ClientMgr:get_ranking2", "sn",
       R"({"stime": 9, "rank": [{@"role_name": "a", "point": 1}]})", "ranklist 2"},
      {[&] { client.get_tower(); }, "ClientMgr:get_tower", "id",
       R"({"stime": 9, "tower": [{@"star": 1, "point": 2}]})", ""},
      {[&] { client.friend_list(); }, "ClientData:friend_list", "user_id",
       R"({"friends": [{@"role_name": "a", "newmsg": "0"}]})", "friendlist [{"},
      {[&] { client.chat_getmsg(); }, "ClientMgr:chat_getmsg", "time",
       R"([{@"name": "a", "msg": "m"}])", "Wechat chat [{"},
  };
  // clang-format on
  for (const auto& [call, handler, field, reply, hand_over] : cases) {
    for (const bool is_there : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", handler, is_there));
      manager.setServertime(1);
      log.lines.clear();
      std::string body = reply;
      // The piece brings its own comma, so the reply is valid JSON either way: {"gold": "",
      // "stime": 9} with it and {"stime": 9} without.
      body.replace(body.find('@'), 1, is_there ? fmt::format(R"("{}": "", )", field) : "");
      call();
      serve(web, body);
      wait_for_log(handler + "_callback_by_http:" + body);
      EXPECT_THAT(log.lines, testing::Contains(field + (is_there ? " " : " null")));
      EXPECT_EQ(logged("返回错误码"), 0);
      EXPECT_EQ(manager.getServertime(), body.find("stime") == body.npos ? 1 : 9);
      if (hand_over.empty()) {
        EXPECT_EQ(told, Strings{});
      } else {
        // Exactly one message, compared by its beginning because the rest depends on whether the
        // field is there.
        EXPECT_THAT(told, testing::ElementsAre(testing::StartsWith(hand_over)));
      }
      told.clear();
    }
  }
}

TEST_F(ClientMgrTest, ControlCharactersInAReplyAreLoggedEscaped) {
  // A name that would end its line and begin a forged error line, in red.
  const std::string name = R"(李£é\n\u001b[31mquillmarsh: x\t\u007f\u0085)";
  // In these raw strings the escapes are plain characters of the JSON text; they become real
  // control characters only when the handler decodes the name.
  const std::string before =
      R"({"user": {"role_name": ")" + name + R"(", "tower_max": 3, "gold": 9},)";
  client.login();
  // This line break consists of real bytes, legal between two members, so the logged body has to
  // be escaped as well.
  serve(web, before + "\r\n" + R"("stime": 9})");
  wait_for_log("stime 9");
  EXPECT_THAT(log.lines, testing::IsSupersetOf({
                             "ClientMgr:login_callback_by_http:" + before + R"(\r\n"stime": 9})",
                             std::string(R"(role_name 李£é\n\x1b[31mquillmarsh: x\t\x7f\u0085)"),
                         }));
}

}  // namespace
}  // namespace qm
