/*
 * Plays the server by hand on a raw loopback socket, so the frames are spelled out byte by byte.
 * open() answers the handshake; after it, receive() unmasks what the client sends and peer->write
 * sends frames as they stand. Waits run device frames, so both ends advance in turn. The line
 * numbers begin with the opening, go on after a close and end with the console object.
 */
#include <libwebsockets.h>

#include "loopback.h"
#include "online/ClientWebSocket.h"
#include "support/fixtures.h"

namespace qm {
namespace {

// Plays the console's end of a WebSocket (RFC 6455).
class ConsoleTest : public EngineTest {
 protected:
  ConsoleTest() { engine.settings.values["CONSOLE_URL"] = server.address("ws") + "/"; }

  void open() {
    server.listen();
    console.emplace(engine);
    // Logged before the handshake, so it gets no number: the first frame read later is [1].
    cclog("too early");
    peer = server.accept();
    EXPECT_EQ(peer->read_through("\r\n"), "GET / HTTP/1.1\r\n");
    peer->read_through("Sec-WebSocket-Key: ");
    // The key is 16 bytes in base64, hence 24 characters; the digest of key and fixed suffix
    // proves that the server speaks WebSocket.
    const std::string proof = peer->read(24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    peer->read_through("\r\n\r\n");
    unsigned char digest[20];
    char accept[32];
    lws_SHA1(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(), digest);
    lws_b64_encode_string(reinterpret_cast<char*>(digest), sizeof digest, accept, sizeof accept);
    peer->write(
        fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                    accept));
    wait_for_log("ClientWebSocket:on_open");
  }

  // A text of under 126 bytes.
  std::string receive() {
    // Two header bytes and the four mask bytes that a client must send. The text [2] arrives as
    // 0x81 0x83, the mask and three masked bytes.
    const std::string head = peer->read(6);
    EXPECT_EQ(head[0], '\x81');
    std::string text = peer->read(head[1] & 0x7f);
    for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= head[2 + i % 4];
    return text;
  }

  void wait_for_log(std::string_view line) {
    wait_until([&] { return logged(line) > 0; }, step);
  }

  const Pump step = [this] { device.frames(1); };
  Server server{step};
  std::unique_ptr<Peer> peer;
  std::optional<ClientWebSocket> console;
};

TEST_F(ConsoleTest, EveryLineAfterTheOpeningIsNumberedAndMirrored) {
  open();
  cclog("a {}", 5);
  cclog("");
  log_error("bad \xff byte");
  // One text in two fragments: an unfinished one of two bytes and a final continuation of four,
  // joined before logging.
  peer->write("\x01\2qu\x80\4it()");
  for (const auto* line : {"[1] a 5", "[2]", R"([3] bad \xff byte)", "[4] comd: quit()"}) {
    EXPECT_EQ(receive(), line);
  }
  // Neither a line of the game nor a text of the console may begin a line of its own or drive
  // the terminal that shows it.
  cclog("two\nlines\x1b[0m");
  // The literal is split after the length because \x08a would be read as a single escape.
  peer->write(
      "\x81\x08"
      "a\r\n\x1b]0;\x07");
  for (const auto* line : {R"([5] two\nlines\x1b[0m)", R"([6] comd: a\r\n\x1b]0;\x07)"}) {
    EXPECT_EQ(receive(), line);
  }
  EXPECT_EQ(log.lines.back(), R"([6] comd: a\r\n\x1b]0;\x07)");
  EXPECT_TRUE(take_error("[3] bad"));
  EXPECT_FALSE(device.has_quit());

  peer.reset();
  wait_for_log("[7] ClientWebSocket:on_close");
  cclog("unheard");
  EXPECT_EQ(log.lines.back(), "[8] unheard");
  EXPECT_TRUE(engine.scheduler.entries().empty());
  console.reset();
  cclog("plain");
  EXPECT_EQ(log.lines.back(), "plain");
}

TEST_F(ConsoleTest, AnOversizedTextClosesTheConnection) {
  open();
  // A length of 127 announces an eight-byte length, here 0x20000, which matches the text that
  // follows.
  peer->write(std::string("\x81\x7f\0\0\0\0\0\2\0\0", 10) + std::string(0x20000, 'x'));
  wait_for_log("ClientWebSocket:on_close");
  EXPECT_EQ(logged("comd:"), 0);
}

TEST_F(ConsoleTest, AFailedConnectionIsOnlyLogged) {
  for (const auto& address : {server.address("ws"), std::string("nonsense")}) {
    engine.settings.values["CONSOLE_URL"] = address;
    // Otherwise the error of the first address would satisfy the wait for the second.
    log.lines.clear();
    console.emplace(engine);
    wait_for_log("ClientWebSocket:on_error");
    cclog("plain");
    EXPECT_EQ(log.lines.back(), "plain");
    EXPECT_TRUE(engine.scheduler.entries().empty());
  }
}

}  // namespace
}  // namespace qm
