#include "engine/net/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/base/Handle.h"

namespace qm {
namespace {

using Steady = std::chrono::steady_clock;
using Deadline = Steady::time_point;

// With so many untaken the thread stops reading, so a server cannot fill the memory.
constexpr std::size_t kMostUntaken = 256;

bool is_passing(int error) { return error == EAGAIN || error == EINTR; }

int poll_until(int handle, short events, Deadline deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<TcpSocket::Wait>(deadline - Steady::now()).count();
    const auto wait = std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max());
    pollfd watched{.fd = handle, .events = events, .revents = 0};
    const int result = poll(&watched, 1, static_cast<int>(wait));
    if (result > 0 || (result == 0 ? left <= wait : errno != EINTR)) return result;
  }
}

// Takes no byte beyond those, so that waiting and the thread can follow each other on a connection.
SocketStatus fill(int handle, std::string& bytes, Deadline deadline) {
  for (std::size_t filled = 0; filled < bytes.size();) {
    const int ready = poll_until(handle, POLLIN, deadline);
    if (ready <= 0) return ready == 0 ? SocketStatus::timed_out : SocketStatus::failed;
    const auto count = recv(handle, &bytes[filled], bytes.size() - filled, MSG_DONTWAIT);
    if (count == 0) return SocketStatus::closed;
    if (count < 0 && !is_passing(errno)) return SocketStatus::failed;
    if (count > 0) filled += count;
  }
  return SocketStatus::ok;
}

Received receive(int handle, const Cipher& cipher, Deadline deadline) {
  std::string bytes(Cipher::kHeaderBytes, '\0');
  if (const auto status = fill(handle, bytes, deadline); status != SocketStatus::ok)
    return {status};
  const auto length = Cipher::body_length(bytes);
  if (!length) return {SocketStatus::malformed};
  bytes.resize(*length);
  if (const auto status = fill(handle, bytes, deadline); status != SocketStatus::ok)
    return {status};
  auto message = cipher.open(bytes);
  return {message ? SocketStatus::ok : SocketStatus::malformed, std::move(message)};
}

}  // namespace

class TcpSocket::Receiver {
 public:
  Receiver(int handle, const Cipher& cipher)
      : handle_(handle), thread_([this, cipher](std::stop_token stop) { run(cipher, stop); }) {}
  // Wakes the thread if it is waiting for bytes.
  ~Receiver() { shutdown(handle_, SHUT_RD); }

  Received take() {
    const std::lock_guard lock(mutex_);
    if (untaken_.empty()) return {};
    Received next = std::move(untaken_.front());
    untaken_.pop_front();
    has_room_.notify_one();
    return next;
  }

 private:
  void run(const Cipher& cipher, std::stop_token stop) {
    for (auto status = SocketStatus::ok; status == SocketStatus::ok && !stop.stop_requested();) {
      Received next = receive(handle_, cipher, Deadline::max());
      status = next.status;
      std::unique_lock lock(mutex_);
      untaken_.push_back(std::move(next));
      has_room_.wait(lock, stop, [this] { return untaken_.size() < kMostUntaken; });
    }
  }

  const int handle_;
  std::mutex mutex_;
  std::condition_variable_any has_room_;
  std::deque<Received> untaken_;
  std::jthread thread_;  // last, so that it ends before what it uses
};

TcpSocket::TcpSocket() = default;

TcpSocket::~TcpSocket() { close(); }

bool TcpSocket::create() {
  close();
  handle_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  last_error_ = handle_ == INVALID_SOCKET ? errno : 0;
  is_connect_failed_ = false;
  return handle_ != INVALID_SOCKET;
}

void TcpSocket::close() {
  receiver_.reset();
  if (handle_ != INVALID_SOCKET) ::close(handle_);
  handle_ = INVALID_SOCKET;
}

bool TcpSocket::set_non_blocking() {
  return fcntl(handle_, F_SETFL, fcntl(handle_, F_GETFL) | O_NONBLOCK) == 0;
}

void TcpSocket::connect(const std::string& host, int port) {
  addrinfo wanted{};
  wanted.ai_family = AF_INET;
  wanted.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (port > 0 && port <= std::numeric_limits<std::uint16_t>::max()) {
    getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found);
  }
  if (const Handle<addrinfo, freeaddrinfo> address{found}) {
    last_error_ = ::connect(handle_, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
  } else {
    last_error_ = EHOSTUNREACH;
  }
  is_connect_failed_ = last_error_ != 0 && last_error_ != EINPROGRESS;
}

int TcpSocket::wait_for(short events, Wait limit) {
  if (handle_ == INVALID_SOCKET || is_connect_failed_) return -1;
  const int result = poll_until(handle_, events, Steady::now() + limit);
  if (result < 0) last_error_ = errno;
  return result;
}

int TcpSocket::wait_writable(Wait limit) {
  const int result = wait_for(POLLOUT, limit);
  if (result <= 0) return result;
  // A socket whose connection was refused counts as writable too.
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error == 0) return result;
  last_error_ = error;
  return -1;
}

int TcpSocket::wait_readable(Wait limit) { return wait_for(POLLIN, limit); }

std::ptrdiff_t TcpSocket::send(std::string_view bytes) {
  const auto count = ::send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (count < 0) last_error_ = errno;
  return count;
}

SocketStatus TcpSocket::send_blocking(const Packet& packet, Wait limit) {
  const Deadline deadline = Steady::now() + limit;
  for (std::string_view rest = packet; !rest.empty();) {
    if (const auto count = send(rest); count > 0) {
      rest.remove_prefix(count);
    } else if (count == 0 || last_error_ == EPIPE) {
      return SocketStatus::closed;
    } else if (!is_passing(last_error_) || poll_until(handle_, POLLOUT, deadline) <= 0) {
      return SocketStatus::failed;
    }
  }
  return SocketStatus::ok;
}

Received TcpSocket::receive_blocking(const Cipher& cipher, Wait limit) {
  return receive(handle_, cipher, Steady::now() + limit);
}

void TcpSocket::start_receive_thread(const Cipher& cipher) {
  if (handle_ == INVALID_SOCKET || receiver_) return;
  receiver_ = std::make_unique<Receiver>(handle_, cipher);
}

Received TcpSocket::take() {
  return receiver_ ? receiver_->take() : Received{SocketStatus::no_thread};
}

}  // namespace qm
