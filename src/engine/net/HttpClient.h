#pragma once

#include <chrono>
#include <string_view>

#include "engine/base/Scheduler.h"

namespace qm {

// Percent-encodes every byte but the unreserved characters of RFC 3986.
std::string url_encode(std::string_view value);

// How a request ended. The numbers appear in the log.
enum HttpStatus : int {
  kHttpDropped = -1,  // nobody is to hear of it
  kHttpOk = 0,
  kHttpRefused = 1,      // the service will not have this request: 400 to 499
  kHttpServerError = 2,  // any other answer outside 200 to 299
  kHttpUnreachable = 3,  // also a broken transfer, and an address that is not http or https
  kHttpTimedOut = 4,
  kHttpTooLarge = 5,
  kHttpMalformed = 6,  // left to those who read the body
};

// HTTP GET without blocking. It sets nothing up before its first request, and takes a turn in a
// frame only while one waits. Requests that wait end with it, unanswered.
class HttpClient {
 public:
  // The body is empty unless the status is kHttpOk.
  using Reply = std::function<void(int status, std::string_view body)>;

  static constexpr std::size_t kMostBodyBytes = 1 << 20;

  explicit HttpClient(Scheduler& scheduler);
  ~HttpClient();

  // The reply comes in a later frame; on a system without libcurl, the failure comes at once.
  void get(const std::string& address, Reply reply);

  std::chrono::milliseconds time_limit{15'000};

 private:
  struct Transfers;

  void poll();

  Scheduler& scheduler_;
  std::unique_ptr<Transfers> transfers_;
  Scheduler::Ticket polling_;
};

}  // namespace qm
