/*
 * Opens a web socket and, once it is open, puts `mirror` in place of the log function, which
 * passes each line on to the former one and to the socket.
 */
#include "online/ClientWebSocket.h"

#include "online/records.h"

namespace qm {

ClientWebSocket::~ClientWebSocket() {
  // The mirror is bound to this object, so it must not stay installed after it.
  if (_print) set_log_function(std::move(_print));
}

void ClientWebSocket::init() {
  const auto open = [this](const std::string& address) {
    on_open(address);
    start_mirror();
  };
  socket.emplace(engine_.scheduler, engine_.settings.text("CONSOLE_URL", "ws://127.0.0.1:8001/"),
                 WebSocket::Handlers{open, on_message, on_close, on_error});
}

void ClientWebSocket::start_mirror() {
  // Installing it twice would store the mirror in `_print`, and it would then call itself without
  // end.
  if (!_print) _print = set_log_function(std::bind_front(&ClientWebSocket::mirror, this));
}

void ClientWebSocket::mirror(LogLevel level, std::string_view line) {
  const auto numbered = fmt::format("[{}]{}{}", ++_pnum, line.empty() ? "" : " ", line);
  _print(level, numbered);
  // The other end must hang up on a text that is not UTF-8.
  socket->send(as_utf8(numbered));
}

}  // namespace qm
