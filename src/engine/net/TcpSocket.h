#pragma once

#include <chrono>
#include <memory>

#include "engine/net/Cipher.h"

namespace qm {

constexpr int INVALID_SOCKET = -1;

// How a transfer ended. The numbers appear in the log.
enum class SocketStatus {
  no_thread = -1,
  ok = 0,
  closed = 1,
  failed = 2,     // also a send that ran out of time
  malformed = 4,  // an impossible length, or a body that the key does not open
  timed_out = 5,
};

struct Received {
  SocketStatus status = SocketStatus::ok;
  std::optional<Message> message{};
};

// A TCP connection over IPv4 that carries sealed messages. They are received either one at a time
// by waiting, or by a thread of its own; every function is for the main thread.
class TcpSocket {
 public:
  using Wait = std::chrono::milliseconds;

  TcpSocket();
  ~TcpSocket();

  // In place of the one before.
  bool create();
  // Also stops the receive thread, and forgets what it had received.
  void close();
  int handle() const { return handle_; }
  bool set_non_blocking();

  // Starts connecting; wait_writable() tells how it went.
  void connect(const std::string& host, int port);
  // 1: ready; 0: the time ran out; -1: an error, such as a refused connection.
  int wait_writable(Wait limit);
  int wait_readable(Wait limit);
  // The errno of the last operation that failed.
  int last_error() const { return last_error_; }

  // How many of the bytes went out; negative for an error.
  std::ptrdiff_t send(std::string_view bytes);
  SocketStatus send_blocking(const Packet& packet, Wait limit);
  Received receive_blocking(const Cipher& cipher, Wait limit);

  void start_receive_thread(const Cipher& cipher);
  // The thread's next message, if it has one. A failure comes after all that arrived before it.
  Received take();

 private:
  class Receiver;

  int wait_for(short events, Wait limit);

  int handle_ = INVALID_SOCKET;
  int last_error_ = 0;
  bool is_connect_failed_ = false;
  std::unique_ptr<Receiver> receiver_;
};

}  // namespace qm
