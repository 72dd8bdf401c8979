#pragma once

#include <functional>

#include "engine/net/Cipher.h"
#include "engine/net/TcpSocket.h"

// The servers' side of real connections on the loopback address. Every wait is for a condition and
// throws std::runtime_error after kPatience; meanwhile it keeps calling `pump`, which drives the
// client, so that a test can play the server line by line.
namespace qm {

constexpr std::chrono::seconds kPatience{60};
constexpr std::string_view kKey =
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

using Pump = std::function<void()>;

void wait_until(const std::function<bool()>& condition, const Pump& pump);
Packet sealed(const Message& message, std::string_view key = kKey);

class Peer {
 public:
  Peer(int handle, Pump pump) : handle_(handle), pump_(std::move(pump)) {}
  Peer(const Peer&) = delete;
  ~Peer() { close(); }

  std::string read(std::size_t count);
  std::string read_through(std::string_view end);
  Message receive();
  // Stops early if the client has gone.
  void write(std::string_view bytes);
  void send(const Message& message) { write(sealed(message)); }
  // Writes the bytes over and over, without pumping, until `most` have gone or the client has
  // taken none for a second. Gives how many went.
  std::size_t flood(std::string_view bytes, std::size_t most);
  // Until all that was written lies with the client.
  void flush();
  void close();

 private:
  int handle_;
  Pump pump_;
};

// Holds a free port. Connections to it are refused until listen().
class Server {
 public:
  explicit Server(Pump pump = [] {});
  Server(const Server&) = delete;
  ~Server();

  Server& listen(int backlog = 16);
  std::unique_ptr<Peer> accept();
  bool has_caller() const;
  std::string address(std::string_view scheme) const;
  std::uint16_t port() const { return port_; }

 private:
  int handle_;
  std::uint16_t port_ = 0;
  Pump pump_;
};

// Takes one HTTP request, answers it and gives its path and query.
std::string serve(Server& server, std::string_view body, std::string_view head = "200 OK");

}  // namespace qm
