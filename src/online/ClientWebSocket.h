#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/base/log.h"
#include "engine/net/WebSocket.h"

namespace qm {

// A developer's remote console, which connects as soon as it is made; the game makes none. From
// the moment it opens, every log line is numbered and sent to it too, until this is destroyed.
class ClientWebSocket {
 public:
  explicit ClientWebSocket(Engine& engine) : engine_(engine) { init(); }
  ClientWebSocket(const ClientWebSocket&) = delete;
  ~ClientWebSocket();

  void init();

  static void on_open(const std::string& address) { cclog("ClientWebSocket:on_open {}", address); }
  // The text is logged, never run.
  static void on_message(const std::string& text) { cclog("comd: {}", text); }
  static void on_close(const std::string& address) {
    cclog("ClientWebSocket:on_close {}", address);
  }
  static void on_error(const std::string& reason) { cclog("ClientWebSocket:on_error {}", reason); }

 private:
  void start_mirror();
  void mirror(LogLevel level, std::string_view line);

  Engine& engine_;
  std::optional<WebSocket> socket;
  std::int64_t _pnum = 0;  // of the last line mirrored
  LogFunction _print;      // the one that the mirror replaced
};

}  // namespace qm
