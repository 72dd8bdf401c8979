#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "OnlineTest.h"
#include "online/EntityMgr.h"
#include "online/SocketMgr.h"
#include "online/SocketMgr2.h"

namespace qm {
namespace {

// game_server.py in a process of its own: both servers as docs/protocol.md describes them, written
// without the game's own message and cipher code, which plays the other end in every other test.
class ForeignServer {
 public:
  explicit ForeignServer(const std::filesystem::path& script) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_file().c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string key(kKey);
    const char* arguments[] = {PYTHON, "-B", script.c_str(), key.c_str(), nullptr};
    const int failed = posix_spawn(&process_, PYTHON, &actions, nullptr,
                                   const_cast<char* const*>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = out[0];
    if (failed) throw std::runtime_error(fmt::format("cannot start {}", PYTHON));
    try {
      std::istringstream(first_line()) >> login_port >> base_port;
    } catch (...) {
      end();
      throw;
    }
  }
  ForeignServer(const ForeignServer&) = delete;
  ~ForeignServer() { end(); }

  bool has_ended() {
    if (!status_ && waitpid(process_, &raw_status_, WNOHANG) == process_) status_ = raw_status_;
    return status_.has_value();
  }

  // Whether it ends well. Once the client has gone it has no more to wait for, so one that is
  // still running after kEnding is stopped, and says what it was waiting for.
  bool passed() {
    if (!ends_within(kEnding)) {
      kill(process_, SIGTERM);
      ends_within(kEnding);
    }
    return has_ended() && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0;
  }

  // Each step as it went, and a mismatch or a time-out if there was one.
  std::string said() const {
    std::ifstream in(log_file());
    return {std::istreambuf_iterator<char>(in), {}};
  }

  int login_port = 0;
  int base_port = 0;

 private:
  std::filesystem::path log_file() const { return folder_.path() / "said"; }

  static constexpr std::chrono::seconds kEnding{10};

  void end() {
    close(output_);
    if (!has_ended()) {
      kill(process_, SIGKILL);
      waitpid(process_, nullptr, 0);
    }
  }

  bool ends_within(std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!has_ended() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return has_ended();
  }

  // The ports, which it prints once it listens.
  std::string first_line() {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!line.ends_with('\n')) {
      pollfd watched{.fd = output_, .events = POLLIN, .revents = 0};
      char byte = 0;
      if (std::chrono::steady_clock::now() > deadline ||
          (poll(&watched, 1, 10) > 0 && read(output_, &byte, 1) != 1)) {
        throw std::runtime_error("the server gave no ports; it said:\n" + said());
      }
      if (byte) line += byte;
    }
    return line;
  }

  TemporaryFolder folder_;
  pid_t process_ = 0;
  int output_ = -1;
  int raw_status_ = 0;
  std::optional<int> status_;
};

// One of the clients against that server, set up as game_server.py expects.
template <typename Client>
class GameServerTest : public OnlineTest {
 protected:
  GameServerTest() {
    client.init();
    client.waits = {kPatience, kPatience, kPatience, kPatience};
    client.setHostPort("127.0.0.1", server.login_port);
    client.setAccountPasswd("ann", "geheim 密码");
  }

  bool call(std::string_view method, const NetValues& arguments) {
    if constexpr (std::is_same_v<Client, SocketMgr2>) {
      return client.rpc_call_loginBlocking(method, arguments);
    } else {
      return client.rpc_call(std::string(method), arguments);
    }
  }

  // Also ends when either end gives up: the server does at the first byte that departs from the
  // page, the client at the first that it cannot read.
  void wait_for(const std::function<bool()>& condition) {
    try {
      wait_until([&] { return condition() || server.has_ended() || !client.has_connected; },
                 [this] { client.updateTick(); });
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << error.what();  // and the server says what it waits for
    }
  }

  Client& client = *std::get<Client*>(std::tuple(world().g_socket_mgr, world().g_socket_mgr2));
  ForeignServer server{fixture_folder("online/game_server.py")};
};

using Clients = testing::Types<SocketMgr, SocketMgr2>;
TYPED_TEST_SUITE(GameServerTest, Clients, );

TYPED_TEST(GameServerTest, ALoginAndACallGoAsTheProtocolPageSays) {
  EXPECT_TRUE(this->call("numbers", {200, 513, 4000000000, -100, -300, -70000}));
  const NetPlayer& player = *this->world().g_entity_mgr->player;
  this->wait_for([&] { return player.servertime != 0; });

  EXPECT_EQ(player.type, "Avatar");
  EXPECT_EQ(player.id, 70000);
  EXPECT_EQ(player.dbid, 4000000000);
  EXPECT_EQ(this->logged("updatePlayerAttr mood INT8 -3"), 1);
  EXPECT_EQ(this->logged("NetPlayer:set_name Ann"), 1);
  EXPECT_EQ(player.name, "李明");
  EXPECT_EQ(player.clienttime, 0x12345678);
  EXPECT_EQ(player.servertime, 0x89abcdef);

  // The server passes only once the client has hung up from both of its servers.
  this->client.finit();
  EXPECT_TRUE(this->server.passed()) << this->server.said();
}

}  // namespace
}  // namespace qm
