/*
 * Socket helpers for tests that drive the client under test from the same loop as its server.
 * Reads and writes try without blocking and run the pump between tries, because a blocking call
 * would keep the client from ever answering. A Server takes a free port when it is built, refuses
 * callers until listen, and hands its pump to the peers it accepts. serve() joins these steps into
 * one HTTP exchange.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace qm {

void wait_until(const std::function<bool()>& condition, const Pump& pump) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // Tested before the first pump, so a condition that already holds runs nothing.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    pump();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

Packet sealed(const Message& message, std::string_view key) {
  return Cipher::from_hex(key).value().seal(message).value();
}

std::string Peer::read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  const auto is_full = [&] {
    // Needed for a count of 0: recv would return 0 for it, which the check below takes for a
    // hang-up.
    if (filled == count) return true;
    const auto got = recv(handle_, &bytes[filled], count - filled, MSG_DONTWAIT);
    if (got == 0) throw std::runtime_error("the client has hung up");
    if (got > 0) filled += got;
    return filled == count;
  };
  wait_until(is_full, pump_);
  return bytes;
}

std::string Peer::read_through(std::string_view end) {
  // Taken byte by byte, so whatever follows the end stays in the socket for the next read.
  std::string bytes;
  while (!bytes.ends_with(end)) bytes += read(1);
  return bytes;
}

Message Peer::receive() {
  const auto length = Cipher::body_length(read(Cipher::kHeaderBytes)).value();
  return Cipher::from_hex(kKey)->open(read(length)).value();
}

void Peer::write(std::string_view bytes) {
  const auto is_done = [&] {
    const auto count = ::send(handle_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // Any error but a full buffer ends the write without an exception, unlike in read.
    if (count < 0) return errno != EAGAIN;
    bytes.remove_prefix(count);
    return bytes.empty();
  };
  wait_until(is_done, pump_);
}

// Repeats bytes, which must not be empty, until most is reached or the socket takes nothing for a
// second. It never pumps, so the buffers can fill up. Whole pieces are sent: with 10 bytes and
// most at 25, it may return 30.
std::size_t Peer::flood(std::string_view bytes, std::size_t most) {
  std::size_t sent = 0;
  for (pollfd watched{.fd = handle_, .events = POLLOUT, .revents = 0}; sent < most;) {
    const std::string_view rest = bytes.substr(sent % bytes.size());
    const auto count = ::send(handle_, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count > 0) {
      sent += count;
    } else if (count < 0 && errno != EAGAIN) {
      throw std::runtime_error("the client has hung up");
    } else if (poll(&watched, 1, 1000) == 0) {
      break;
    }
  }
  return sent;
}

void Peer::flush() {
  // Zero means that the client's system has acknowledged the bytes, not that the client has read
  // them.
  int unacknowledged = 0;
  wait_until([&] { return ioctl(handle_, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0; },
             pump_);
}

void Peer::close() {
  if (handle_ != INVALID_SOCKET) ::close(std::exchange(handle_, INVALID_SOCKET));
}

Server::Server(Pump pump) : handle_(socket(AF_INET, SOCK_STREAM, 0)), pump_(std::move(pump)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* general = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // Port 0 lets the system choose; getsockname then writes the chosen port into address.
  if (bind(handle_, general, size) != 0 || getsockname(handle_, general, &size) != 0) {
    throw std::runtime_error("no free port");
  }
  port_ = ntohs(address.sin_port);
}

Server::~Server() { close(handle_); }

Server& Server::listen(int backlog) {
  ::listen(handle_, backlog);
  return *this;
}

bool Server::has_caller() const {
  pollfd watched{.fd = handle_, .events = POLLIN, .revents = 0};
  return poll(&watched, 1, 0) > 0;
}

std::unique_ptr<Peer> Server::accept() {
  // Waiting first keeps accept from blocking while the pump stands still.
  wait_until([this] { return has_caller(); }, pump_);
  return std::make_unique<Peer>(::accept(handle_, nullptr, nullptr), pump_);
}

std::string Server::address(std::string_view scheme) const {
  return fmt::format("{}://127.0.0.1:{}", scheme, port_);
}

std::string serve(Server& server, std::string_view body, std::string_view head) {
  const auto peer = server.accept();
  const std::string request = peer->read_through("\r\n\r\n");
  peer->write(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", head,
                          body.size(), body));
  constexpr std::string_view kMethod = "GET ";
  // For GET /a?b=1 HTTP/1.1 this returns /a?b=1.
  return request.substr(kMethod.size(), request.find(" HTTP/") - kMethod.size());
}

}  // namespace qm
