#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <list>
#include <optional>

#include "engine/base/Handle.h"

namespace qm {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

struct Transfer {
  Handle<CURL, curl_easy_cleanup> easy;
  HttpClient::Reply reply;
  std::string body{};
  std::optional<HttpStatus> status{};  // once it has ended
};

std::size_t append_to_body(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > HttpClient::kMostBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

bool configure(Transfer& transfer, const std::string& address, std::chrono::milliseconds limit) {
  const auto set = [&](CURLoption option, auto value) {
    return curl_easy_setopt(transfer.easy.get(), option, value) == CURLE_OK;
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
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  if (code / 100 == 2) return kHttpOk;
  return code / 100 == 4 ? kHttpRefused : kHttpServerError;
}

}  // namespace

std::string url_encode(std::string_view value) {
  if (value.empty()) return {};
  const Handle<char, curl_free> encoded(
      curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
  return encoded ? encoded.get() : "";
}

struct HttpClient::Transfers {
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
  }
  ~Transfers() {
    for (const auto& transfer : waiting) curl_multi_remove_handle(multi.get(), transfer.easy.get());
    waiting.clear();
    multi.reset();
    curl_global_cleanup();
  }

  void advance() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->status = status_of(ended->easy_handle, ended->data.result);
      curl_multi_remove_handle(multi.get(), ended->easy_handle);
    }
  }

  std::list<Transfer> take_ended() {
    std::list<Transfer> ended;
    for (auto next = waiting.begin(); next != waiting.end();) {
      if (const auto transfer = next++; transfer->status) {
        ended.splice(ended.end(), waiting, transfer);
      }
    }
    return ended;
  }

  Handle<CURLM, curl_multi_cleanup> multi;
  std::list<Transfer> waiting;  // libcurl holds their addresses
};

HttpClient::HttpClient(Scheduler& scheduler) : scheduler_(scheduler) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& address, Reply reply) {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  transfers_->waiting.push_back(
      {.easy = decltype(Transfer::easy)(curl_easy_init()), .reply = std::move(reply)});
  Transfer& transfer = transfers_->waiting.back();
  if (!configure(transfer, address, time_limit) ||
      curl_multi_add_handle(transfers_->multi.get(), transfer.easy.get()) != CURLM_OK) {
    transfer.status = kHttpUnreachable;
  }
  if (!polling_) polling_ = scheduler_.every(0, [this](double) { poll(); });
}

void HttpClient::poll() {
  transfers_->advance();
  // Taken out first, since a reply may send the next request.
  const auto ended = transfers_->take_ended();
  if (transfers_->waiting.empty()) polling_.reset();
  for (const auto& [easy, reply, body, status] : ended) {
    reply(*status, status == kHttpOk ? std::string_view(body) : "");
  }
}

}  // namespace qm
