// The input is one message of the game server, as it is under the seal. It goes to a client whose
// player is an Avatar of the tests' definitions. The client has no key, so it never connects.
#include "fuzz.h"
#include "online/EntityMgr.h"
#include "online/SocketMgr.h"

namespace qm {
namespace {

struct Subject {
  Subject() { client.init(); }

  Harness game{{.overlay = TESTS_FOLDER "/online/defs"}};
  SocketMgr& client = *game.world().g_socket_mgr;
  const Cipher cipher = *Cipher::from_hex(std::string(64, '0'));
};

}  // namespace

void fuzz(std::string_view input) {
  static Subject subject;
  auto& [game, client, cipher] = subject;

  Cipher::body_length(input.substr(0, Cipher::kHeaderBytes));
  if (cipher.open(input)) fail("bytes that were never sealed have been opened");

  auto message = Message::decode(input);
  if (!message) return;
  if (const auto packet = cipher.seal(*message)) {
    const auto opened = cipher.open(packet->substr(Cipher::kHeaderBytes));
    if (!opened || opened->bytes() != input) fail("sealing has changed the message");
  }
  game.world().g_entity_mgr->player->type = "Avatar";
  client.has_logined = false;
  client.process_pluto(*message);
}

}  // namespace qm
