/*
 * Fetches web addresses through libcurl, driven by the scheduler. get() queues a transfer and
 * starts a poll if none is running; poll() lets libcurl advance, takes out the ended transfers,
 * and calls their replies. The poll stops when nothing waits. If the library cannot be loaded, the
 * reply comes from within get() itself.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <list>
#include <optional>

#include "engine/base/Handle.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

// Loaded by the first request: linked in, it would bring some twenty more libraries into every
// start of the game, and those set themselves up as they load.
struct Curl {
  template <typename Function>
  Function* find(const char* name) {
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address) is_whole = false;
    return reinterpret_cast<Function*>(address);
  }

  void* const library = dlopen("libcurl.so.4", RTLD_NOW);  // for the rest of the run
  // Members are initialised in the order they are declared. The library and this flag must stay
  // above the functions, whose lookups read the one and may clear the other.
  bool is_whole = true;
// FUNCTION(easy_init) declares a pointer named easy_init and looks up "curl_easy_init". The header
// supplies just the type, so nothing has to be linked.
#define FUNCTION(name) decltype(curl_##name)* name = find<decltype(curl_##name)>("curl_" #name)
  FUNCTION(global_init);
  FUNCTION(global_cleanup);
  FUNCTION(easy_init);
  FUNCTION(easy_setopt);
  FUNCTION(easy_getinfo);
  FUNCTION(easy_cleanup);
  FUNCTION(multi_init);
  FUNCTION(multi_add_handle);
  FUNCTION(multi_perform);
  FUNCTION(multi_info_read);
  FUNCTION(multi_remove_handle);
  FUNCTION(multi_cleanup);
#undef FUNCTION
};

const Curl& curl() {
  static const Curl loaded;
  return loaded;
}

void free_easy(CURL* easy) { curl().easy_cleanup(easy); }
void free_multi(CURLM* multi) { curl().multi_cleanup(multi); }

struct Transfer {
  Handle<CURL, free_easy> easy;
  HttpClient::Reply reply;
  std::string body{};
  std::optional<HttpStatus> status{};  // once it has ended
};

// libcurl's second argument is always 1, so the count is in bytes. The error value aborts the
// transfer with CURLE_WRITE_ERROR, which status_of() reports as too large.
std::size_t append_to_body(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > HttpClient::kMostBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

// Stops at the first option that libcurl refuses. Numbers must be passed as long, because
// easy_setopt is variadic and converts nothing. CURLOPT_PRIVATE stores the transfer's address, by
// which advance() finds it again.
bool configure(Transfer& transfer, const std::string& address, std::chrono::milliseconds limit) {
  const auto set = [&](CURLoption option, auto value) {
    return curl().easy_setopt(transfer.easy.get(), option, value) == CURLE_OK;
  };
  return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
         set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
         set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_NOSIGNAL, 1L) &&
         set(CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count())) &&
         set(CURLOPT_WRITEFUNCTION, &append_to_body) && set(CURLOPT_WRITEDATA, &transfer.body) &&
         set(CURLOPT_PRIVATE, &transfer);
}

HttpStatus status_of(CURL* easy, CURLcode result) {
  if (result == CURLE_OPERATION_TIMEDOUT) return kHttpTimedOut;
  if (result == CURLE_WRITE_ERROR) return kHttpTooLarge;
  if (result != CURLE_OK) return kHttpUnreachable;
  long code = 0;
  curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  if (code / 100 == 2) return kHttpOk;
  // Integer division picks the class: 404 is refused, while 503, and also a 304, counts as a
  // server error.
  return code / 100 == 4 ? kHttpRefused : kHttpServerError;
}

}  // namespace

std::string url_encode(std::string_view value) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : value) {
    const bool is_plain = kUnreserved.find(byte) != kUnreserved.npos;
    // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter two escapes. The cast
    // keeps bytes above 127 from being formatted as negative numbers.
    encoded +=
        is_plain ? std::string{byte} : fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));
  }
  return encoded;
}

struct HttpClient::Transfers {
  Transfers() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl().multi_init());
  }
  // The order matters: easy handles leave the multi handle before they are freed, and both kinds
  // go before the global cleanup. Left to the members' own destructors, they would be freed after
  // it. Requests still waiting get no reply.
  ~Transfers() {
    for (const auto& transfer : waiting)
      curl().multi_remove_handle(multi.get(), transfer.easy.get());
    waiting.clear();
    multi.reset();
    curl().global_cleanup();
  }

  void advance() {
    int count = 0;
    curl().multi_perform(multi.get(), &count);
    while (const CURLMsg* ended = curl().multi_info_read(multi.get(), &count)) {
      Transfer* transfer = nullptr;
      curl().easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The message is valid only until its handle is removed, so the result is read first.
      transfer->status = status_of(ended->easy_handle, ended->data.result);
      curl().multi_remove_handle(multi.get(), ended->easy_handle);
    }
  }

  std::list<Transfer> take_ended() {
    std::list<Transfer> ended;
    for (auto next = waiting.begin(); next != waiting.end();) {
      // The iterator moves on before the splice, since afterwards the node belongs to the other
      // list. Splicing relinks it without moving it in memory.
      if (const auto transfer = next++; transfer->status) {
        ended.splice(ended.end(), waiting, transfer);
      }
    }
    return ended;
  }

  Handle<CURLM, free_multi> multi;
  std::list<Transfer> waiting;  // libcurl holds their addresses
};

HttpClient::HttpClient(Scheduler& scheduler) : scheduler_(scheduler) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& address, Reply reply) {
  if (!curl().is_whole) {
    log_error("libcurl cannot be loaded");
    return reply(kHttpUnreachable, "");
  }
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  transfers_->waiting.push_back(
      {.easy = decltype(Transfer::easy)(curl().easy_init()), .reply = std::move(reply)});
  // Configured only once it is in the list, because libcurl is given the address of the transfer
  // and of its body.
  Transfer& transfer = transfers_->waiting.back();
  if (!configure(transfer, address, time_limit) ||
      curl().multi_add_handle(transfers_->multi.get(), transfer.easy.get()) != CURLM_OK) {
    // A request that fails to start stays in the list, so the next poll delivers its reply like
    // the others.
    transfer.status = kHttpUnreachable;
  }
  if (!polling_) polling_ = scheduler_.every(0, [this](double) { poll(); });
}

void HttpClient::poll() {
  transfers_->advance();
  // Taken out first, since a reply may send the next request.
  const auto ended = transfers_->take_ended();
  // Must come before the replies: a get() from one of them then starts a new poll, which a later
  // reset would cancel.
  if (transfers_->waiting.empty()) polling_.reset();
  for (const auto& [easy, reply, body, status] : ended) {
    // The text is a view into a list that ends with this call, so a reply must copy what it wants
    // to keep.
    reply(*status, status == kHttpOk ? std::string_view(body) : "");
  }
}

}  // namespace qm
