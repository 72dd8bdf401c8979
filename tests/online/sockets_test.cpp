/*
 * Plays a login server and a base server on the loopback address against both socket clients and
 * checks what reaches each side. A call made while logged out starts the login: the test takes the
 * login message, answers with a result and the base server's port, then accepts the client there
 * and sends its entity, after which the waiting call arrives. Waits on the servers pump the
 * client's updateTick, except while a blocking call runs, when the servers play on a second
 * thread. The typed tests hold for both clients; the later ones cover what only one of them does.
 */
#include <sys/socket.h>

#include <future>

#include "OnlineTest.h"
#include "engine/host/DesktopBridge.h"
#include "messages.h"
#include "online/EntityMgr.h"
#include "online/NameMgr.h"
#include "online/SocketMgr.h"
#include "online/SocketMgr2.h"

namespace qm {
namespace {

constexpr TcpSocket::Wait kMoment{20};  // for waits that are meant to run out

Message login_result(std::uint8_t result) { return Message(MSGID_CLIENT_LOGIN_RESP).put(result); }

// Names under .invalid never resolve, so a login that still arrives at base_server shows that the
// client got there without this address and needed only the port.
constexpr std::string_view kElsewhere = "ignored.invalid";

Message go_to(const Server& base, std::string_view address = kElsewhere) {
  return Message(MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP)
      .put_text(address)
      .put(base.port())
      .put_text("secret ticket");
}

// The plain bytes that say() should put on the wire, for comparison with what a Peer receives.
std::string said(std::string_view text) { return call(BaseMethod::say).put_text(text).bytes(); }

// One of the clients, with a login server and a base server for the test to play.
template <typename Client>
class SocketTest : public OnlineTest {
 protected:
  // Chosen at compile time, since it decides both which method say() calls and whether the servers
  // need a thread of their own.
  static constexpr bool kBlocks = std::is_same_v<Client, SocketMgr2>;

  // Both servers listen before a test makes its first call; until listen() a connection to them
  // would be refused.
  SocketTest() {
    login_server.listen();
    base_server.listen();
    set_up();
  }
  // The destructor runs after every test on this fixture, so each one also proves that nothing
  // confidential was logged. "secret" covers both the password "secret word" and the ticket
  // "secret ticket".
  ~SocketTest() override {
    EXPECT_EQ(logged("secret"), 0);
    EXPECT_EQ(logged(kKey), 0);
  }

  // Also brings a client back after finit() or after a test has changed its port or key. The long
  // waits mean that a limit runs out only where a test has shortened it.
  void set_up() {
    client.init();
    client.waits = {kPatience, kPatience, kPatience, kPatience};
    client.setHostPort("127.0.0.1", login_server.port());
    client.setAccountPasswd("ann", "secret word");
  }

  // The condition depends on the template parameter, so the branch not taken is never instantiated
  // for that client.
  bool say(std::string text) {
    if constexpr (kBlocks) {
      return client.rpc_call_loginBlocking("say", {text});
    } else {
      return client.rpc_call("say", {text});
    }
  }

  // Makes a call while the servers play their part: on a thread if the call blocks, else after it.
  bool say_while(std::string text, const std::function<void()>& servers) {
    // While a blocking call runs on this thread, the servers' waits must not call updateTick from
    // the other one. The flag changes only before the thread starts and after get() has joined its
    // work, so a plain bool is enough.
    is_ticking_ = !kBlocks;
    // A deferred task runs inside get() on this thread, which is after say() has queued the call.
    // The async one starts at once and answers while say() still blocks.
    auto played = std::async(kBlocks ? std::launch::async : std::launch::deferred, servers);
    const bool result = say(text);
    // Also rethrows what the servers threw, such as a wait that ran out.
    played.get();
    is_ticking_ = true;
    return result;
  }

  // Accepts only when no login connection is held. A second login on the same connection is
  // therefore read from the old peer, and a test that expects a new connection must reset `login`
  // first.
  void take_login() {
    if (!login) login = login_server.accept();
    EXPECT_EQ(login->receive().bytes(),
              Message(31).put_text("ann").put_text("secret word").bytes());
  }

  // Plays the login server to its end: good result, directions to the base server, hang-up. The
  // client has to cope with the close while it moves on.
  void send_on_to(const Server& server, std::string_view address = kElsewhere) {
    take_login();
    login->send(login_result(ENUM_LOGIN_SUCCESS));
    login->send(go_to(server, address));
    login.reset();
  }

  // Stops once the entity is sent. The call that started the login is still unread in `base`, and
  // the caller has to take it before it looks for later messages.
  void admit(const Message& entity = attached(), std::string_view address = kElsewhere) {
    send_on_to(base_server, address);
    base = base_server.accept();
    EXPECT_EQ(base->receive().bytes(), Message(32).put_text("secret ticket").bytes());
    base->send(entity);
  }

  // Because the first message after the ticket must be "hello", this also fails if an earlier call
  // that should have been dropped is still in the queue. Several tests end with it for that
  // reason.
  void log_in() {
    EXPECT_TRUE(say_while("hello", [this] { admit(); }));
    EXPECT_EQ(base->receive().bytes(), said("hello"));
  }

  // By the time has_connected turns false, the login flag and the socket handle must have been
  // reset too.
  void wait_for_close() {
    wait_until([this] { return !client.has_connected; }, tick);
    EXPECT_FALSE(client.has_logined);
    EXPECT_EQ(client._sock(), INVALID_SOCKET);
  }

  // Picks the manager by its pointer type, which works because the two types in the tuple differ.
  Client& client = *std::get<Client*>(std::tuple(world().g_socket_mgr, world().g_socket_mgr2));
  // Declared ahead of the servers, since they copy it as their pump when they are built. It
  // captures `this`, so the copies still see changes to is_ticking_.
  const Pump tick = [this] {
    if (is_ticking_) client.updateTick();
  };
  Server login_server{tick};
  Server base_server{tick};
  std::unique_ptr<Peer> login, base;

 private:
  bool is_ticking_ = true;
};

using Clients = testing::Types<SocketMgr, SocketMgr2>;
TYPED_TEST_SUITE(SocketTest, Clients, );

// The times count up from 1 to 300, so a clienttime of 300 means that the last of the burst was
// handled; the log count then shows that none was skipped on the way.
TYPED_TEST(SocketTest, ACallLogsInThroughBothServersAndGetsItsAnswer) {
  this->log_in();
  // More at once than the receive thread holds, and the last of them in two pieces.
  std::string burst;
  for (int i = 1; i <= 300; ++i) burst += sealed(call(ClientMethod::time).put(i).put(0));
  burst += sealed(update(Property::name).put_text("Ann"));
  // Holds back the last 9 bytes of the name update. The 300 messages before it must be handled
  // without them, and the piece that has arrived must be kept until the rest comes.
  this->base->write(burst.substr(0, burst.size() - 9));
  const NetPlayer& player = *this->world().g_entity_mgr->player;
  wait_until([&] { return player.clienttime == 300; }, this->tick);
  this->base->write(burst.substr(burst.size() - 9));
  wait_until([&] { return player.name == "Ann"; }, this->tick);
  EXPECT_EQ(this->logged("NetPlayer:get_server_time_resp"), 300);
  EXPECT_EQ(this->logged(":onLoginFail"), 0);
}

TYPED_TEST(SocketTest, AServerThatFloodsTheClientIsHeldBackUntilItIsCaughtUpWith) {
  this->log_in();
  const Packet largest = sealed(Message(77).put_text(std::string(Message::kMostBytes - 4, 'x')));
  // Far more than the client's queue and the system's buffers hold together.
  constexpr std::size_t kMemory = 128 << 20;
  const std::size_t sent = this->base->flood(largest, kMemory);
  // flood() stops short of the limit only when the client has taken nothing for a second, so a
  // smaller count means that the client stopped reading instead of storing everything.
  EXPECT_LT(sent, kMemory);

  // Nothing is lost, and the connection stays.
  if (const auto begun = sent % largest.size()) this->base->write(largest.substr(begun));
  // Rounds up, because the write above completes a packet that was cut. With packets of 100 bytes
  // and 250 sent, the remainder is 50, the last 50 bytes follow, and (250 + 99) / 100 gives 3
  // messages.
  const auto count = static_cast<int>((sent + largest.size() - 1) / largest.size());
  wait_until([&] { return this->logged("process_tick:NO:MSG_ID 77") == count; }, this->tick);
  EXPECT_TRUE(this->client.has_logined);
  EXPECT_TRUE(this->say("after"));
  EXPECT_EQ(this->base->receive().bytes(), said("after"));
}

// Covers two ways into the log: the address in the login server's directions and a property in the
// base server's entity.
TYPED_TEST(SocketTest, WhatTheServersSendIsLoggedWithItsControlCharactersEscaped) {
  // An address that would write a forged error line, clear the screen and set the window's title.
  const std::string address = "x\nquillmarsh: error\r\x1b[2J\x1b]0;t\x07";
  EXPECT_TRUE(this->say_while("hello", [&] {
    // And one with bytes that are no part of a character: 0x9b alone begins a command on a
    // terminal of eight bits; then a character cut short, three written too long, a surrogate and
    // a code past the last.
    this->admit(attached()
                    .put(index(Property::name))
                    .put_text("Eve\x1b[8m\u0085\x9b[2J\xe4\xb8 "
                              "\xc0\xaf\xe0\x80\xaf\xf0\x82\x82\xac\xed\xa0\x80\xf4\x90\x80\x80李"),
                address);
  }));
  EXPECT_EQ(this->base->receive().bytes(), said("hello"));
  EXPECT_THAT(this->log.lines,
              testing::Contains(testing::EndsWith(fmt::format(
                  R"( x\nquillmarsh: error\r\x1b[2J\x1b]0;t\x07 {})", this->base_server.port()))));
  EXPECT_THAT(
      this->log.lines,
      testing::Contains(
          R"(NetPlayer:set_name Eve\x1b[8m\u0085\x9b[2J\xe4\xb8 \xc0\xaf\xe0\x80\xaf\xf0\x82\x82\xac\xed\xa0\x80\xf4\x90\x80\x80李)"));
  const auto is_raw = [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; };
  // Goes over the whole log, so other lines that repeat the address or the name are held to the
  // same rule.
  for (const auto& line : this->log.lines) {
    EXPECT_FALSE(std::ranges::any_of(line, is_raw)) << line;
    EXPECT_EQ(as_utf8(line), line);
  }
}

TYPED_TEST(SocketTest, WithoutASoundKeyItSaysWhyAndDoesNotConnect) {
  // Besides the empty key, one is two digits short of the 64 in kKey, and one has the full length
  // but ends in letters that are not hexadecimal digits.
  for (const auto& key : {std::string(), std::string(62, 'a'), std::string(62, 'a') + "zz"}) {
    this->game->engine().settings.values["NET_KEY"] = key;
    this->set_up();
    EXPECT_FALSE(this->say("hello"));
  }
  EXPECT_EQ(this->logged("NET_KEY"), 3);
  // No connection waits at the login server, so the key was turned down before any attempt to
  // connect.
  EXPECT_FALSE(this->login_server.has_caller());
}

TYPED_TEST(SocketTest, ARefusedConnectionFailsTheCallWhichIsNotKept) {
  const Server deaf;
  // The second port lies above 65535 and would turn into the login server's own if it were cut to
  // 16 bits: 0x10000 + 5000 would become 5000. It has to fail, not connect.
  for (const int port : {int{deaf.port()}, 0x10000 + this->login_server.port()}) {
    this->client.setHostPort("127.0.0.1", port);
    EXPECT_FALSE(this->say("lost"));
  }
  EXPECT_EQ(this->logged(":onConnectFail"), 2);
  EXPECT_EQ(this->logged(":onConnected"), 0);
  // With no connection, even a packet handed straight to the queue is discarded, so nothing old
  // goes out after the next login.
  this->client.add_send_list(sealed(Message(1)));
  EXPECT_TRUE(this->client.send_list.isEmpty());

  this->set_up();
  this->log_in();
}

TYPED_TEST(SocketTest, OnAPhoneOnlyAConnectionThatStaysSilentIsMade) {
  Engine& engine = this->game->engine();
  engine.bridge = std::make_unique<DesktopBridge>(engine, [](const std::string&) {});
  Server rude;
  rude.listen();
  // The returned peer is a temporary, so it hangs up as soon as it is accepted. That is the
  // opposite of the silence that the client waits for.
  auto hung_up = std::async(std::launch::async, [&] { rude.accept(); });
  EXPECT_FALSE(this->client.connectBlocking("127.0.0.1", rude.port()));
  EXPECT_EQ(this->logged(":connectBlocking2********* 1"), 1);

  // The same limit holds for the handshake, which a busy machine may not finish within it.
  this->client.waits.connect = kMoment;
  // The condition itself makes the attempt, so one that fails within the short limit is simply
  // made again, and the pump has nothing to do.
  wait_until([this] { return this->client.connectBlocking1(); }, [] {});
  EXPECT_EQ(this->logged(":connectBlocking2********* 0"), 1);
}

// Status 1 belongs to a message cut off by the hang-up. Status 4 belongs to one with a flipped
// bit, one sealed under another key, and four bytes that make no message.
TYPED_TEST(SocketTest, BrokenBytesCloseTheConnectionAndTheNextCallLogsInAgain) {
  const Message name = update(Property::name).put_text("Eve");
  std::string forged = sealed(name);
  forged.back() ^= 1;
  const std::pair<std::string, int> cases[] = {{sealed(name).substr(0, 20), 1},
                                               {forged, 4},
                                               {sealed(name, std::string(64, 'f')), 4},
                                               {"\xff\xff\xff\x7f", 4}};
  for (const auto& [bytes, status] : cases) {
    this->log_in();
    this->base->write(bytes);
    this->base.reset();
    this->wait_for_close();
    EXPECT_THAT(this->log.lines,
                testing::Contains(fmt::format("ocketMgr:process_tick:ERROR {}", status)));
  }
  // The log is kept across the cases, so for the later ones the check in the loop is already met
  // by an earlier line. This count makes sure that all three were reported.
  EXPECT_EQ(this->logged("process_tick:ERROR 4"), 3);
  EXPECT_EQ(this->world().g_entity_mgr->player->name, "");
}

TYPED_TEST(SocketTest, AFailedSendClosesTheConnectionAndDropsWhatWasQueued) {
  this->log_in();
  // Shuts only the sending half, so that the next send fails while the server's side is still open
  // and the client learns of the break from its own send.
  shutdown(this->client._sock(), SHUT_WR);
  this->say("lost");
  this->say("lost too");
  this->client.updateTick();
  EXPECT_FALSE(this->client.has_connected);
  EXPECT_EQ(this->logged(":onDisconnect"), 1);
  EXPECT_EQ(this->logged("ocketMgr:process_tick:NO_SUB_THREAD"), 1);
  // The base server must get "hello" first, which would fail if "lost" or "lost too" had stayed in
  // the queue.
  this->log_in();
}

TYPED_TEST(SocketTest, AReleasedClientHangsUpAndFailsItsCallsUntilItIsSetUpAgain) {
  this->log_in();
  this->client.finit();
  EXPECT_THAT([this] { this->base->read(1); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("hung up")));
  EXPECT_FALSE(this->say("lost"));
  this->set_up();
  this->log_in();
}

TYPED_TEST(SocketTest, ALoginThatBreaksOffIsStartedAnewByTheNextCall) {
  const Server deaf;
  // In turn: the login server hangs up in the middle of its result, the client is sent on to a
  // port that refuses it, and the entity message ends after the type, without its two further
  // numbers.
  const std::function<void()> breaks[] = {
      [&] {
        this->take_login();
        this->login->write(sealed(login_result(0)).substr(0, 20));
        this->login.reset();
      },
      [&] { this->send_on_to(deaf); },
      [&] { this->admit(Message(MSGID_CLIENT_ENTITY_ATTACHED).put(2)); },
  };
  for (const auto& servers : breaks) {
    // The result is not checked, because the non-blocking client returns before the servers have
    // played their part.
    this->say_while("lost", servers);
    this->wait_for_close();
  }
  this->log_in();
}

TYPED_TEST(SocketTest, AHalfSentMessageStaysInFrontUntilItsRestHasGone) {
  this->log_in();
  const int small = 4096;
  // A small send buffer makes the system take just a part of a 60,000-byte text, which is what
  // leaves a message half sent.
  setsockopt(this->client._sock(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
  const auto text = [](int i) { return std::string(60'000, static_cast<char>('a' + i % 26)); };
  int count = 0;
  // The server reads nothing yet, so its side fills up after some calls and a packet stays in the
  // queue.
  while (this->client.send_list.isEmpty()) {
    this->say(text(count++));
    this->client.send_tick();
  }
  EXPECT_GT(this->client.send_pos, 0);
  EXPECT_LT(this->client.send_pos, this->client.send_list.front()->size());

  this->say("after");
  // Receiving pumps the client, which lets the rest go out. Neighbouring texts use different
  // letters, so a swap or a mix would show. Comparing inside EXPECT_TRUE keeps 60,000 characters
  // out of a failure's output.
  for (int i = 0; i < count; ++i) EXPECT_TRUE(this->base->receive().bytes() == said(text(i)));
  EXPECT_EQ(this->base->receive().bytes(), said("after"));
}

TYPED_TEST(SocketTest, TheConnectionClosesFiveMinutesAfterTheLastCall) {
  this->log_in();
  // The first round passes 299 seconds and then makes a call, which starts the count again. The
  // second passes 299 without one, so the single second added afterwards completes 300.
  for (const bool calls : {true, false}) {
    this->game->move_clock(299);
    this->client.updateTick();
    EXPECT_TRUE(this->client.has_logined);
    if (calls) this->say("still here");
  }
  this->game->move_clock(1);
  this->client.updateTick();
  EXPECT_FALSE(this->client.has_connected);
}

using SocketMgrTest = SocketTest<SocketMgr>;

TEST_F(SocketMgrTest, CallsMadeDuringTheLoginGoOutInTheirOrder) {
  say("one");
  take_login();
  login->send(login_result(ENUM_LOGIN_SUCCESS));
  // Waits until the client has handled the result, so that "two" really falls between the two
  // login messages.
  wait_until([this] { return logged("SocketMgr:login_resp 0") > 0; }, tick);
  say("two");  // between the good result and the move to the base server
  login->send(go_to(base_server));
  login.reset();
  base = base_server.accept();
  base->receive();
  say("three");
  // "one" starts the login; the other two calls find it running and are queued behind it.
  EXPECT_EQ(logged("IN LOGING"), 2);
  base->send(attached());
  for (const auto* text : {"one", "two", "three"}) EXPECT_EQ(base->receive().bytes(), said(text));
}

TEST_F(SocketMgrTest, ARefusedLoginIsTriedAgainOnTheSameConnectionWithoutTheWaitingCalls) {
  say("dropped");
  take_login();
  login->send(login_result(ENUM_LOGIN_RET_ACCOUNT_PASSWD_NOMATCH));
  wait_until([this] { return !client.is_in_logining; }, tick);
  EXPECT_TRUE(client.has_connected);
  // Uses the login peer that is still open, so it would fail if the client had opened a new
  // connection, and also if "dropped" were still waiting.
  log_in();
}

TEST_F(SocketMgrTest, TheIdleCloseEndsALoginThatIsNeverAnswered) {
  say("lost");
  take_login();
  game->move_clock(300);
  wait_for_close();
  // Without this, the next take_login() would read from the old connection, which the client has
  // closed.
  login.reset();
  log_in();
}

TEST_F(SocketMgrTest, ABaseServerThatTakesNoConnectionInTimeEndsTheLogin) {
  // The system answers no caller beyond the one that waits in the backlog.
  Server busy;
  TcpSocket first;
  first.create();
  // With a backlog of 0 this one connection fills the queue, and the client's later attempt gets
  // no answer instead of a refusal.
  first.connect("127.0.0.1", busy.listen(0).port());
  wait_until([&] { return busy.has_caller(); }, tick);

  say("lost");
  // Shortened only after say() has started the login with the long wait, as the limit is meant for
  // the base server.
  client.waits.connect = kMoment;
  send_on_to(busy);
  wait_until([this] { return !client.has_connected; }, tick);
  EXPECT_EQ(logged("connectBlocking1********* 0"), 1);
  client.waits.connect = kPatience;
  log_in();
}

using SocketMgr2Test = SocketTest<SocketMgr2>;

TEST_F(SocketMgr2Test, ARefusedLoginFailsTheCallAndKeepsTheConnection) {
  // Connecting first lets the refusal lie ready before the call is made, so this test needs no
  // second thread. flush() makes sure that it has arrived, which is why a short wait for it is
  // enough.
  ASSERT_TRUE(client.connectBlocking1());
  login = login_server.accept();
  login->send(login_result(ENUM_LOGIN_NO_SERVICE));
  login->flush();
  client.waits.readable = kMoment;
  EXPECT_FALSE(say("dropped"));
  EXPECT_EQ(logged("SocketMgr2:onLoginFail"), 1);
  // Takes the login that "dropped" sent; otherwise log_in() would read it as its own.
  take_login();

  client.waits.readable = kPatience;
  log_in();
}

TEST_F(SocketMgr2Test, AMessageThatStallsHalfwayDisconnects) {
  listen_in_windows();
  client.waits.receive = kMoment;
  EXPECT_FALSE(say_while("lost", [this] {
    take_login();
    // The peer stays open after 20 bytes, so what ends the call is the receive limit and not a
    // hang-up.
    login->write(sealed(login_result(0)).substr(0, 20));
  }));
  EXPECT_EQ(logged("SocketMgr2:selectRecvPluto:recvPlutoBlocking 5"), 1);
  EXPECT_FALSE(client.has_connected);
  EXPECT_EQ(told, Strings{"loginfial show"});
}

TEST_F(SocketMgr2Test, ALoginMessageAfterTheLoginIsOnlyLogged) {
  log_in();
  base->send(go_to(login_server));
  wait_until([this] { return logged("SocketMgr2:process_tick:NO:MSG_ID 2") > 0; }, tick);
  EXPECT_TRUE(client.has_logined);
}

TEST_F(SocketMgr2Test, ADisconnectionAsksForItsWindowAndThenCloses) {
  log_in();
  // Leaves only the lines that the disconnection itself writes, login lines being gone.
  log.lines.clear();
  client.onDisconnect();
  const auto place = [this](const char* line) { return std::ranges::find(log.lines, line); };
  // A line that is missing yields the end of the log, so the check fails if the window was never
  // asked for.
  EXPECT_TRUE(place("没有初始化：loginfial") < place("SocketMgr2:finitSocket"));
  EXPECT_EQ(log.lines.back(), "NetPlayer:onDestroy 7 Avatar 99");
}

TEST_F(SocketMgr2Test, ABaseServerThatSendsNoEntityIsLeft) {
  EXPECT_FALSE(say_while("lost", [this] { admit(Message(77)); }));
  log_in();
}

TEST_F(SocketMgr2Test, AServerWithoutTheNicknameIsToldIt) {
  world().g_name_mgr->set_nick_name("李明");
  say_while("hello", [this] { admit(attached().put(index(Property::nick_name)).put_text("")); });
  // The nickname goes out ahead of the call that was waiting for the login.
  EXPECT_EQ(base->receive().bytes(), call(BaseMethod::set_nick_name).put_text("李明").bytes());
  EXPECT_EQ(base->receive().bytes(), said("hello"));
}

}  // namespace
}  // namespace qm
