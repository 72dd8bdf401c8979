#pragma once

#include <string_view>

#include "engine/base/Scheduler.h"

namespace qm {

// A client's connection to a "ws://" address, for text messages. Its events come in later frames,
// and end with it.
class WebSocket {
 public:
  using Handler = std::function<void(const std::string&)>;

  struct Handlers {
    Handler open;     // with the address
    Handler message;  // with the text
    Handler close;    // with the address
    Handler error;    // with the reason; the connection never opened
  };

  // A longer message from the other end closes the connection.
  static constexpr std::size_t kMostMessageBytes = 1 << 16;

  WebSocket(Scheduler& scheduler, const std::string& address, Handlers handlers);
  ~WebSocket();

  // Does nothing unless the connection is open and the other end is keeping up.
  void send(std::string_view text);

 private:
  class Connection;

  void poll();

  std::unique_ptr<Connection> connection_;
  Scheduler::Ticket polling_;
};

}  // namespace qm
