/*
 * Tests the layer that sends queries and decodes replies, first directly and then through the
 * windows and screens that use it. A request goes to the local server `web`, `serve` answers it
 * and returns the path asked for, and a callback from `noting` writes status and data into
 * `replies`, where next_reply waits for them. The manager holds one callback and one last query,
 * which recall sends again, so a later request takes the place of an earlier one.
 */
#include "online/HttpMgr.h"

#include <nlohmann/json.hpp>

#include "OnlineTest.h"
#include "battle/BattleManager.h"
#include "core/GameManager.h"
#include "progress/GamePlayer.h"
#include "screens/FightUI.h"
#include "screens/GameLost.h"

namespace qm {
namespace {

class HttpMgrTest : public OnlineTest {
 protected:
  // Makes a callback that turns a reply into a line such as "first 0 none", where none means that
  // no data was passed. The name is copied because the callback runs after this call has returned.
  HttpCallback noting(std::string name = "") {
    return [this, name](int status, const nlohmann::json* data) {
      replies.push_back(fmt::format("{}{} {}", name, status, data ? encode_json(*data) : "none"));
    };
  }

  // Returns the oldest reply and drops any others, so a test that expects several must look at
  // `replies` itself.
  std::string next_reply() {
    wait_until([this] { return !replies.empty(); }, step);
    return std::exchange(replies, {}).front();
  }

  HttpMgr& http = *world().http_manager;
  Strings replies;
};

TEST_F(HttpMgrTest, StartingTheGameSendsNothingAndARequestLeavesNothingRunning) {
  // Counts the scheduler entries that come from HttpMgr.cpp or name no file, so other parts of the
  // game do not disturb the number.
  const auto running = [this] {
    return std::ranges::count_if(game->engine().scheduler.entries(), [](const auto& entry) {
      const std::string_view file = entry->origin.file;
      return file.empty() || file.ends_with("HttpMgr.cpp");
    });
  };
  EXPECT_EQ(logged("ClientMgr:init"), 1);
  EXPECT_EQ(http.test_call(), web.address("http") + "/ketz/api.php?type=");
  http.recall();
  game->frames(5);
  EXPECT_FALSE(web.has_caller());

  const auto idle = running();
  http.Reques("ping", noting());
  // A request under way adds two entries, and both must be gone once its reply is in.
  EXPECT_EQ(running(), idle + 2);
  game->seconds(3);
  EXPECT_EQ(http.seconds_waited(), 3);
  serve(web, "");
  next_reply();
  EXPECT_EQ(http.seconds_waited(), 0);
  EXPECT_EQ(running(), idle);
}

TEST_F(HttpMgrTest, AReplyIsDecodedAndOnlyASoundServerTimeIsKeptThoughAnyIsLogged) {
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {R"({"stime": 500})", R"(0 {"stime":500})", 500, "stime 500"},
      {R"({"stime": "600"})", R"(0 {"stime":"600"})", 600, "stime 600"},
      {"", "0 none", 600, ""},
      {"[1]", "0 [1]", 600, ""},
      {R"({"stime": ""})", R"(0 {"stime":""})", 600, ""},
      {R"({"stime": null})", R"(0 {"stime":null})", 600, ""},
      {R"({"stime": 7.5})", R"(0 {"stime":7.5})", 600, "stime 7.5"},
      {R"({"stime": "soon"})", R"(0 {"stime":"soon"})", 600, "stime soon"},
      {R"({"stime": [7]})", R"(0 {"stime":[7]})", 600, "stime [7]"},
  };
  // The order matters: 500 and then 600 are kept, and the 600 must survive the rest. A text counts
  // if it holds a whole number; 7.5, a word and a list are only logged, an empty text and null not
  // even that.
  for (const auto& [body, reply, time, line] : cases) {
    log.lines.clear();
    http.Reques("ping&a=1", noting());
    EXPECT_EQ(serve(web, body), "/ketz/api.php?type=ping&a=1");
    EXPECT_EQ(next_reply(), reply);
    EXPECT_EQ(world().game_manager->getServertime(), time) << body;
    Strings times;
    std::ranges::copy_if(log.lines, std::back_inserter(times),
                         [](const std::string& logged) { return logged.starts_with("stime "); });
    EXPECT_EQ(times, *line ? Strings{line} : Strings{}) << body;
  }
}

TEST_F(HttpMgrTest, AReplyThatNobodyReadsLeavesTheServerTimeAlone) {
  http.Reques("ping");
  // A sound time under a good status, yet with no callback waiting it must not be kept.
  http.re_callBack(kHttpOk, R"({"stime": 500})");
  EXPECT_EQ(world().game_manager->getServertime(), 0);
}

TEST_F(HttpMgrTest, ATextThatIsNotUtf8CanStillBeEncoded) {
  EXPECT_EQ(HttpMgr::jsonEncode({{"name", "a\xff"}}), "{\"name\":\"a\uFFFD\"}");
}

TEST_F(HttpMgrTest, EveryFailureReachesTheCallerAsAnErrorStatus) {
  const std::string sound = R"({"stime": 5})";
  // The file holds an acceptable reply, so following a redirect to it would show as a success and
  // a time of 5.
  write_asset("secret.json", sound);
  const std::string file = "file://" + (overlay.path() / "secret.json").string();
  Server other;
  // The deep list is valid JSON, yet its 50000 levels count as malformed. In the padded body the
  // spaces alone fill the limit, so the object before them exceeds it. The 404 and 500 carry a
  // good body that must not be used.
  const std::tuple<std::string, std::string, HttpStatus> cases[] = {
      {"200 OK", "<html>", kHttpMalformed},
      {"200 OK", std::string(50'000, '[') + std::string(50'000, ']'), kHttpMalformed},
      {"200 OK", sound + std::string(HttpClient::kMostBodyBytes, ' '), kHttpTooLarge},
      {"404 Not Found", sound, kHttpRefused},
      {"500 Broken", sound, kHttpServerError},
      {"302 Found\r\nLocation: " + file, "", kHttpUnreachable},
      {"302 Found\r\nLocation: " + other.listen().address("ftp"), "", kHttpUnreachable},
  };
  for (const auto& [head, body, status] : cases) {
    http.Reques("ping", noting());
    serve(web, body, head);
    EXPECT_EQ(next_reply(), fmt::format("{} none", int{status})) << head;
  }
  const Server deaf;
  for (const auto& address : {file, deaf.address("http")}) {
    http.setUrl(address);
    http.Reques("", noting());
    EXPECT_EQ(next_reply(), "3 none") << address;
  }
  EXPECT_EQ(logged("返回错误码net_status:"), 9);
  EXPECT_FALSE(other.has_caller());
  EXPECT_EQ(world().game_manager->getServertime(), 0);

  // A dropped transfer differs from the failures above: the caller hears nothing of it.
  http.re_callBack(kHttpDropped, sound);
  EXPECT_EQ(replies, Strings{});
}

TEST_F(HttpMgrTest, TheClientFollowsARedirectAndGivesUpOnASilentServer) {
  HttpClient client(game->engine().scheduler);
  const auto note = [this](int status, std::string_view body) {
    replies.push_back(fmt::format("{} {}", status, body));
  };
  client.get(web.address("http"), note);
  serve(web, "moved", "302 Found\r\nLocation: /there");
  EXPECT_EQ(serve(web, "here"), "/there");
  EXPECT_EQ(next_reply(), "0 here");

  // Applies to the request made after it, which nobody answers, so it ends with status 4 and an
  // empty body.
  client.time_limit = std::chrono::milliseconds(20);
  client.get(web.address("http"), note);
  EXPECT_EQ(next_reply(), "4 ");
}

TEST_F(HttpMgrTest, BothRepliesGoToTheLaterOfTwoRequests) {
  http.Reques("one", noting("first "));
  http.Reques("two", noting("second "));
  serve(web, "");
  serve(web, "");
  wait_until([this] { return replies.size() == 2; }, step);
  // The second request replaced the callback of the first, and recall below repeats the second
  // query too.
  EXPECT_EQ(replies, Strings(2, "second 0 none"));
  http.recall();
  EXPECT_THAT(serve(web, ""), testing::EndsWith("=two"));
}

TEST_F(HttpMgrTest, TheFailureWindowResendsARegistrationWithItsRole) {
  http.setDeviceId("a/1");
  http.register_("李 &-_.~", noting());
  const std::string query = "/ketz/api.php?type=reg&user=a%2F1&role=%E6%9D%8E%20%26-_.~";
  EXPECT_EQ(serve(web, ""), query);

  world().ui_manager->show_window("netfail");
  // Sends the last query again but leaves the window open; cancelItem is what closes it.
  game->tap("OKItem");
  EXPECT_EQ(serve(web, ""), query);
  EXPECT_THAT(windows(), testing::Contains("netfail"));
  game->tap("cancelItem");
  EXPECT_THAT(windows(), testing::Not(testing::Contains("netfail")));

  http.Reques("ping");
  EXPECT_EQ(serve(web, ""), "/ketz/api.php?type=ping&user=a%2F1");
}

TEST_F(HttpMgrTest, TheErrorWindowShowsOnceUntilTheNextRequest) {
  listen_in_windows();
  http.showErrorDlg();
  http.showErrorDlg();
  http.Reques("ping");
  http.showErrorDlg();
  EXPECT_EQ(told, (Strings{"loginfial show", "loginfial hide", "loginfial show"}));
}

TEST_F(HttpMgrTest, TheTrialQueriesGoToTheDevelopmentServer) {
  const Settings settings{{{"DEV_URL", web.address("http") + "/dev"}, {"DEV_ROLE", "a b"}}};
  HttpClient client(game->engine().scheduler);
  get_ranking_data(client, settings);
  EXPECT_EQ(serve(web, "[]"), "/dev?type=ranking");
  wait_for_log("get_ranking_data_back:[]");
  get_user_data(client, settings);
  EXPECT_EQ(serve(web, "", "503 Busy"), "/dev?type=reg&user=12&role=a%20b");
  wait_for_log("返回错误码net_status:2");
}

TEST_F(HttpMgrTest, BuyingAToolInBattleIsReportedOnlyWhenItIsPaid) {
  world().ui_manager->create_window("fight");
  auto& display = *world().ui_manager->find_window<FightUI>("fight");
  // Enough for the wave but not for the bomb. Had the bomb been reported too, a second caller
  // would be left waiting at the end.
  world().player_manager->set_gold(79);
  display.index = ItemId::bomb;
  display.goBuy();
  display.index = ItemId::wave;
  display.goBuy();
  EXPECT_EQ(serve(web, ""), "/ketz/api.php?type=buy_item&gold_add=0&item_id=4&item_count=1");
  EXPECT_FALSE(web.has_caller());
}

TEST_F(HttpMgrTest, TheLostScreensReportTakesTheCountsAndTheBestLevelEachWhenSound) {
  GameLost lost(world());
  world().battle_manager->addinBattleGold(7);
  lost.go_play_end("a&b");
  EXPECT_EQ(world().battle_manager->inBattleGold, 0);
  EXPECT_EQ(serve(web, "", "403 Forbidden"),
            "/ketz/api.php?type=play_end&gold_add=7&battle=0&data=a%26b");
  wait_for_log("没有初始化：loginfial");

  // The best level only rises, so each row reaches beyond the one before it.
  const std::tuple<const char*, bool, int> cases[] = {
      {R"("item5": 5)", true, 0},
      {R"("tower_max": 3)", false, 3},
      {R"("item5": -5, "tower_max": 4)", false, 4},
      {R"("item5": 5, "tower_max": "")", true, 4},
      {R"("item5": 5, "tower_max": null)", true, 4},
      {R"("item5": 5, "tower_max": "9")", true, 9},
      {R"("item5": 5, "tower_max": 12.5)", true, 9},
      {R"("item5": 5, "tower_max": 67)", true, 9},
      {R"("item5": 5, "tower_max": 10005)", true, 9},
      {R"("item5": 5, "tower_max": 4294967306)", true, 9},
      {R"("item5": 5, "tower_max": 66)", true, 66},
  };
  // The five counts are taken together or not at all: a missing or negative item5 leaves item1 at
  // 1 as well. The level is judged apart, so such a reply can still raise it. It must be a whole
  // number or the text of one, and 66 passes where 67 does not. 4294967306 is 2^32 + 10: cut to 32
  // bits it would pass as 10 and beat the 9.
  for (const auto& [rest, are_counts_taken, best] : cases) {
    world().player_manager->setItemCount(ItemId::bomb, 1);
    const auto body =
        fmt::format(R"({{"item1": 11, "item2": 2, "item3": 3, "item4": 4, {}}})", rest);
    http.recall();
    serve(web, body);
    wait_for_log(body);
    EXPECT_EQ(store().get_integer("itemCount1"), are_counts_taken ? 11 : 1) << rest;
    EXPECT_EQ(store().get_integer("towermax"), best) << rest;
  }
  EXPECT_EQ(store().get_integer("itemCount5"), 5);
  // These are 12.5, 67, 10005 and 4294967306; an empty or null level is passed over without such a
  // line.
  EXPECT_EQ(logged("GameLost: the best level in the reply names no main level"), 4);
}

}  // namespace
}  // namespace qm
