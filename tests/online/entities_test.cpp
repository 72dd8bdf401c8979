/*
 * Checks how entity definitions are read from XML and how they then steer the writing of calls and
 * the reading of server messages. ProtocolTest needs no connection: it hands messages straight to
 * process_pluto and opens the packets that client_rpc_req_pluto builds. Its constructor attaches a
 * player, so the tests start from a login, and deliver clears the log, so a count after it
 * concerns that one message. The remaining tests cover made-up names, settings and the list.
 */
#include <set>

#include "OnlineTest.h"
#include "engine/text/utf8.h"
#include "messages.h"
#include "online/Config.h"
#include "online/DefMgr.h"
#include "online/EntityMgr.h"
#include "online/NameMgr.h"
#include "online/SocketMgr.h"

namespace qm {
namespace {

using namespace std::string_literals;
using DefMgrTest = EngineTest;

TEST_F(DefMgrTest, NumbersFollowTheFilesAndARepeatedNameLeadsToItsLastEntry) {
  // Types count from 1 in the order of this list. The second A gets 3, and both 1 and 3 lead to
  // the name A, but the name leads back only to 3.
  write_asset("entity_defs/entities.xml",
              R"(<root><entry name="A"/><entry name="B"/><entry name="A"/></root>)");
  // Properties and methods count from 0. The second x replaces the first, so number 0 also ends at
  // UINT16. Blanks within a type are dropped, and the Volatile entry takes no number.
  write_asset("entity_defs/A.def", R"(<root>
    <Properties>
      <entry name="x"><type>INT8</type></entry>
      <entry name="x"><type> U INT 16 </type></entry>
    </Properties>
    <Volatile><entry name="y"/></Volatile>
    <CellMethods><entry name="go"><type>BLOB </type><type>INT8</type></entry></CellMethods>
  </root>)");
  // An unclosed file is reported, yet B keeps its number, so the types after it do not shift.
  write_asset("entity_defs/B.def", "<root><Properties>");
  DefMgr defs(engine.files);
  defs.init();
  EXPECT_TRUE(take_error("B.def: malformed"));
  EXPECT_EQ(defs.typeInt2Str, (std::map<int, std::string>{{1, "A"}, {2, "B"}, {3, "A"}}));
  EXPECT_EQ(defs.typeStr2Int.at("A"), 3);
  const EntityDef& def = *defs.find("A");
  EXPECT_EQ(def.propertiesMap.int2str, (std::map<int, std::string>{{0, "x"}, {1, "x"}}));
  EXPECT_EQ(def.propertiesMap.str2int.at("x"), 1);
  EXPECT_EQ(def.properties.at("x").type, "UINT16");
  EXPECT_EQ(def.cellMethodsMap.str2int.at("go"), 0);
  EXPECT_EQ(def.cellMethods.at("go").argsType, (Strings{"BLOB", "INT8"}));
  EXPECT_TRUE(def.baseMethods.empty());

  // A second init starts afresh; nothing of the first may remain.
  write_asset("entity_defs/entities.xml", "<root/>");
  defs.init();
  EXPECT_FALSE(defs.hasInt(1) || defs.hasStr("A") || defs.find("A"));
}

TEST_F(DefMgrTest, ATypeNameCannotLeadOutOfTheFolder) {
  write_asset("entity_defs/entities.xml",
              R"(<root><entry name="../out"/><entry name="B"/></root>)");
  // This file exists and has a property, so the empty definition below shows that it was not read.
  // The refused name still uses up number 1, which leaves 2 for B.
  write_asset("out.def", R"(<root><Properties><entry name="x"/></Properties></root>)");
  DefMgr defs(engine.files);
  defs.init();
  EXPECT_TRUE(take_error("../out.def"));
  EXPECT_TRUE(defs.find("../out")->properties.empty());
  EXPECT_EQ(defs.typeStr2Int.at("B"), 2);
}

class ProtocolTest : public OnlineTest {
 protected:
  ProtocolTest() {
    client.init();
    deliver(attached());
  }

  void deliver(Message message) {
    // Cleared first, so that later counts leave out what earlier messages logged.
    log.lines.clear();
    client.process_pluto(message);
  }

  // The bytes under the seal.
  std::string request(std::string_view method, const NetValues& arguments) {
    const auto packet = client.client_rpc_req_pluto(method, arguments);
    if (!packet) return "refused";
    // The header lies outside the seal and has to be cut off before opening.
    return Cipher::from_hex(kKey)->open(packet->substr(Cipher::kHeaderBytes)).value().bytes();
  }

  NetPlayer& player() { return *world().g_entity_mgr->player; }

  SocketMgr& client = *world().g_socket_mgr;
  NameMgr& names = *world().g_name_mgr;
};

TEST_F(ProtocolTest, ACallIsWrittenByItsDeclaredTypes) {
  // After two bytes common to these requests come the method's number and the text's length, each
  // in two bytes with the low one first. The literals need the s suffix because they contain
  // zeros.
  EXPECT_EQ(request("say", {"hi"}), "\x21\0\0\0\2\0hi"s);
  // The values take 1, 2 and 4 bytes unsigned, then 1, 2 and 4 signed: 0x102 becomes 02 01 and -2
  // becomes FE FF.
  EXPECT_EQ(request("numbers", {255, 0x102, 0xffffffff, -128, -2, 1}),
            "\x21\0\2\0\xff\2\1\xff\xff\xff\xff\x80\xfe\xff\1\0\0\0"s);
  // An argument of type BLOB is logged and skipped, but the call still goes out with the 5. The
  // log counts arguments from 1.
  EXPECT_EQ(request("upload", {"left out", 5}), "\x21\0\3\0\5"s);
  EXPECT_EQ(logged("ERROR REQ METHOD ARG TYPE upload 1 BLOB"), 1);
}

TEST_F(ProtocolTest, AnUnknownMethodOrAnArgumentThatDoesNotFitRefusesTheCall) {
  // After the unknown name come a missing argument, one of the wrong kind and a text that is too
  // long. The numbers then miss their range by one: 256 for an unsigned byte, -1 for an unsigned
  // and 0x80000000 for a signed four-byte value. Cutting them to size would send a different
  // number.
  const std::pair<const char*, NetValues> cases[] = {
      {"shout", {}},
      {"say", {}},
      {"say", {1}},
      {"say", {std::string(Message::kMostBytes + 3, 'x')}},
      {"numbers", {"1", 0, 0, 0, 0, 0}},
      {"numbers", {256, 0, 0, 0, 0, 0}},
      {"numbers", {0, 0, -1, 0, 0, 0}},
      {"numbers", {0, 0, 0, 0, 0, 0x80000000}},
  };
  for (const auto& [method, arguments] : cases) EXPECT_EQ(request(method, arguments), "refused");
  EXPECT_EQ(logged("ERROR FUN NAME shout"), 1);
}

TEST_F(ProtocolTest, TheBuiltInAccountKeepsItsReservedNumbers) {
  world().g_def_mgr->initAccount();
  deliver(attached(1));
  EXPECT_EQ(request("game_credit_req", {1}), "\x21\0\6\0\1\0\0\0"s);
  // An empty name finds no method to send, and the server's call of number 2 reaches no function
  // of the player.
  EXPECT_EQ(request("", {}), "refused");
  deliver(call(ClientMethod{2}));
  EXPECT_EQ(logged("PLAYER_HAS_NO_FUN"), 1);
}

TEST_F(ProtocolTest, AttachingReadsEveryPropertyAndStoresTheDatabaseId) {
  // Each entry is a property's number followed by its value in the declared type, in whatever
  // order the server chooses.
  deliver(attached()
              .put(index(Property::mood))
              .put<std::int8_t>(-3)
              .put(index(Property::stars))
              .put_text(R"({"1": 3})")
              .put(index(Property::picture))
              .put_text("\xff\0"s)
              .put(index(Property::name))
              .put_text("Ann"));
  EXPECT_EQ(logged("updatePlayerAttr mood INT8 -3"), 1);
  EXPECT_EQ(logged(R"(updatePlayerAttr stars VESK_TABLE {"1":3})"), 1);
  // Name is the one of the four that reaches the player; the other three are read and logged, then
  // reported as having no setter.
  EXPECT_EQ(logged("PLAYER NO SET ATTR"), 3);
  EXPECT_EQ(logged("NetPlayer:onInit 7 Avatar 99"), 1);
  EXPECT_EQ(player().name, "Ann");
  EXPECT_EQ(store().get_integer("dbid"), 99);

  // A type number without a definition still completes the login, but the player stays an Avatar.
  deliver(attached(40));
  EXPECT_EQ(logged("ERROR DEF ID 40"), 1);
  EXPECT_EQ(logged("SocketMgr:onLogined"), 1);
  EXPECT_EQ(player().type, "Avatar");
}

TEST_F(ProtocolTest, TheBytesAfterWhatCannotBeReadAreNotTakenForEntries) {
  // An entry that cannot be read has no known end, so reading stops there and the attaching goes
  // on with what it has. In the last case a length of 200 announces more bytes than follow.
  const std::pair<Message, const char*> cases[] = {
      {attached().put(index(Property::unknown)), "ERROR ATTR ID 6"},
      {attached().put(index(Property::weight)), "ERROR PROERTIE TYPE weight FLOAT"},
      {attached().put(index(Property::stars)).put_text("{"), "cannot be read"},
      {attached().put(index(Property::picture)).put<std::uint16_t>(200), "cannot be read"},
  };
  // Taken by copy, since put appends to the message itself and the cases are const.
  for (auto [message, line] : cases) {
    deliver(message.put(index(Property::name)).put_text("Eve"));
    EXPECT_EQ(logged(line), 1) << line;
    EXPECT_EQ(logged("NetPlayer:onInit"), 1);
    EXPECT_EQ(player().name, "");
  }
}

TEST_F(ProtocolTest, AServerReachesTheClientMethodsAndNothingElse) {
  listen_in_windows();
  const auto rank = [](std::string_view list) {
    return call(ClientMethod::rank).put<std::uint8_t>(2).put_text(list).put(30).put(40);
  };
  // The third case carries two bytes where the second number needs four. The ranking [[1]] is
  // valid JSON but its row is too short. A method that is declared but not offered to the server,
  // such as init, is refused by name.
  const std::pair<Message, const char*> cases[] = {
      {call(ClientMethod::test).put(-5).put<std::int16_t>(-6).put_text("[1]"),
       "NetPlayer:test_resp -5 -6 [1]"},
      {call(ClientMethod::time).put(10).put(0xffffffff), "get_server_time_resp 10 4294967295"},
      {call(ClientMethod::time).put(11).put<std::uint16_t>(1), "cannot be read"},
      {rank(R"([[1,"a",5]])"), "NetPlayer:rank_resp 2"},
      {rank("[[1]]"), "the ranking cannot be read"},
      {call(ClientMethod::init), "SocketMgr:client_rpc_resp:PLAYER_HAS_NO_FUN init"},
      {call(ClientMethod::crowded).put(0L).put('\0'), "SocketMgr:client_rpc_resp:ERROR_MAX_PARAMS"},
      {call(ClientMethod::odd).put(0L), "ERROR RESP METHOD ARG TYPE odd FLOAT"},
      {call(ClientMethod::unknown), "ERROR FUN ID 6"},
      {Message(77), "SocketMgr:process_tick:NO:MSG_ID 77"},
  };
  for (const auto& [message, line] : cases) {
    deliver(message);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(line)));
  }
  // True says that the method exists, not that its arguments fit: a text in place of a number and
  // a missing list change neither told nor the store.
  EXPECT_TRUE(player().call_client_method("get_server_time_resp", {"now", 1}));
  EXPECT_TRUE(player().call_client_method("rank_resp", {1}));
  EXPECT_EQ(told, Strings{R"(ranklist 2 [[1,"a",5]] 30 40)"});
  // Still 10, because the call with 11 broke off before anything was stored.
  EXPECT_EQ(store().get_integer("clienttime"), 10);
  EXPECT_EQ(store().get_integer("servertime"), 0xffffffff);
  EXPECT_EQ(player().id, 7);
}

TEST_F(ProtocolTest, ANicknameUpdateWithoutTheBlockingClientFailsOnlyItsCall) {
  // The name follows the nickname in the message, so its arrival shows that the failed call did
  // not stop the reading.
  deliver(attached()
              .put(index(Property::nick_name))
              .put_text("other")
              .put(index(Property::name))
              .put_text("Ann"));
  EXPECT_TRUE(names.has_nick_name());
  EXPECT_EQ(logged("reset_nick_name other " + store().get_text("nick_name")), 1);
  EXPECT_EQ(logged("SocketMgr2: has not been set up"), 1);
  EXPECT_EQ(player().nick_name, "other");
  EXPECT_EQ(player().name, "Ann");
  EXPECT_TRUE(client.has_logined);

  // Equal to the name kept here, so nothing has to be reset and the blocking client is not asked.
  deliver(update(Property::nick_name).put_text(names.get_nick_name()));
  EXPECT_EQ(logged("SocketMgr2"), 0);
}

using NamesTest = EngineTest;

TEST_F(NamesTest, ANameIsASurnameAndAGivenNameOfEitherList) {
  NameMgr names(engine);
  names.init_data();
  // The set drops repeats, so this counts distinct surnames.
  EXPECT_EQ(std::set(names.FIRST_NAME.begin(), names.FIRST_NAME.end()).size(), 449);
  for (const auto* list : {&names.FIRST_NAME, &names.SECOND_NAME_MALE, &names.SECOND_NAME_FEMALE}) {
    for (const auto& entry : *list) ASSERT_THAT(characters(entry).size(), testing::AnyOf(1, 2));
  }

  // Two surnames and three given names allow six results; a hundred draws leave hardly a chance
  // that one stays out.
  names.FIRST_NAME = {"a", "b"};
  names.SECOND_NAME_MALE = {"m", "n"};
  names.SECOND_NAME_FEMALE = {"f"};
  std::set<std::string> made;
  for (int i = 0; i < 100; ++i) made.insert(names.create_name());
  EXPECT_THAT(made, testing::ElementsAre("af", "am", "an", "bf", "bm", "bn"));
}

using ConfigTest = EngineTest;

TEST_F(ConfigTest, SettingsReplaceTheDefaultsAndOnlyTheTablesThatExistAreLoaded) {
  // The only table in the assets; its key in tables lacks the extension.
  write_asset("data/data_gunLevel.json", "[1]");
  engine.settings.values["CONFIG_PORT"] = "7";
  const Config config(engine);
  EXPECT_EQ(config._CONFIG_HOST, "127.0.0.1");
  EXPECT_EQ(config._CONFIG_PORT, 7);
  EXPECT_THAT(config.tables, testing::ElementsAre(testing::Key("data/data_gunLevel")));
}

TEST(ListTest, BothEndsWorkAlsoAfterPoppingAnEmptyOne) {
  List<int> list;
  EXPECT_FALSE(list.popFront() || list.popBack() || list.front() || list.back());
  list.pushFront(2);
  list.pushBack(3);
  list.pushFront(1);
  // The list is 1, 2, 3 by now, so the ends give 1 * 10 + 3.
  EXPECT_EQ(*list.front() * 10 + *list.back(), 13);
  EXPECT_EQ(list.popBack(), 3);
  EXPECT_EQ(list.popFront(), 1);
  // The last element leaves by the back although it came in at the front, which must empty both
  // ends.
  EXPECT_EQ(list.popBack(), 2);
  EXPECT_TRUE(list.isEmpty());
}

}  // namespace
}  // namespace qm
