#include "engine/net/WebSocket.h"

#include <libwebsockets.h>

#include <array>
#include <deque>
#include <utility>

#include "engine/base/Handle.h"

namespace qm {
namespace {

constexpr std::size_t kMostUnsent = 4096;
// The library moves about one message a turn.
constexpr int kMostTurnsPerFrame = 64;
// It would wait for an event with 0.
constexpr int kDoNotWait = -1;

}  // namespace

// Collects what the library reports, so that no handler runs from inside it.
class WebSocket::Connection {
 public:
  struct Event {
    Handler Handlers::*handler;
    std::string argument;
  };

  Connection(std::string address, Handlers handlers)
      : handlers(std::move(handlers)), address_(std::move(address)) {
    lws_set_log_level(0, nullptr);
    connect();
  }
  // Closing reports an event, which needs the other members.
  ~Connection() { context_.reset(); }

  void send(std::string_view text) {
    if (state_ != State::open || unsent_.size() >= kMostUnsent) return;
    // The library writes its header in front of the text.
    unsent_.push_back(std::string(LWS_PRE, '\0').append(text));
    lws_callback_on_writable(socket_);
  }

  std::vector<Event> service() {
    for (int turn = 0; turn < kMostTurnsPerFrame && !has_ended(); ++turn) {
      lws_service(context_.get(), kDoNotWait);
      if (unsent_.empty()) break;
    }
    return std::exchange(events_, {});
  }

  bool has_ended() const { return state_ == State::ended; }

  const Handlers handlers;

 private:
  enum class State { connecting, open, ended };

  void connect() {
    std::string pieces = address_;
    const char *scheme = "", *host = "", *rest = "";
    int port = 0;
    if (!address_.starts_with("ws://") ||
        lws_parse_uri(pieces.data(), &scheme, &host, &port, &rest) != 0) {
      return end(&Handlers::error, "not a ws:// address");
    }
    const std::string path = (*rest == '/' ? "" : "/") + std::string(rest);

    protocols_[0].name = "text";
    protocols_[0].callback = &report;
    lws_context_creation_info setup{};
    setup.port = CONTEXT_PORT_NO_LISTEN;
    setup.protocols = protocols_.data();
    setup.user = this;
    setup.fd_limit_per_thread = 8;  // or it makes room for all that the process may open
    setup.http_proxy_address = "";
    context_.reset(lws_create_context(&setup));

    lws_client_connect_info target{};
    target.context = context_.get();
    target.address = target.host = host;
    target.port = port;
    target.path = path.c_str();
    if (!context_ || !lws_client_connect_via_info(&target)) end(&Handlers::error, "cannot connect");
  }

  // A result other than 0 closes the connection.
  static int report(lws* socket, lws_callback_reasons reason, void*, void* data, std::size_t size) {
    const auto self = [socket] {
      return static_cast<Connection*>(lws_context_user(lws_get_context(socket)));
    };
    const auto* text = static_cast<const char*>(data);
    switch (reason) {
      case LWS_CALLBACK_CLIENT_ESTABLISHED:
        self()->open(socket);
        return 0;
      case LWS_CALLBACK_CLIENT_RECEIVE:
        return self()->receive({text, size}) ? 0 : -1;
      case LWS_CALLBACK_CLIENT_WRITEABLE:
        return self()->write_next() ? 0 : -1;
      case LWS_CALLBACK_CLIENT_CLOSED:
        self()->end(&Handlers::close, self()->address_);
        return 0;
      case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
        self()->end(&Handlers::error, text ? text : "cannot connect");
        return 0;
      default:
        return 0;
    }
  }

  void open(lws* socket) {
    socket_ = socket;
    state_ = State::open;
    events_.push_back({&Handlers::open, address_});
  }

  bool receive(std::string_view piece) {
    if (arriving_.size() + piece.size() > kMostMessageBytes) return false;
    arriving_ += piece;
    if (lws_is_final_fragment(socket_) && lws_remaining_packet_payload(socket_) == 0) {
      events_.push_back({&Handlers::message, std::exchange(arriving_, {})});
    }
    return true;
  }

  bool write_next() {
    if (unsent_.empty()) return true;
    std::string padded = std::move(unsent_.front());
    unsent_.pop_front();
    if (!unsent_.empty()) lws_callback_on_writable(socket_);
    auto* text = reinterpret_cast<unsigned char*>(padded.data()) + LWS_PRE;
    return lws_write(socket_, text, padded.size() - LWS_PRE, LWS_WRITE_TEXT) >= 0;
  }

  void end(Handler Handlers::*handler, std::string argument) {
    if (std::exchange(state_, State::ended) == State::ended) return;
    events_.push_back({handler, std::move(argument)});
  }

  const std::string address_;
  State state_ = State::connecting;
  std::array<lws_protocols, 2> protocols_{};  // the second marks the end
  Handle<lws_context, lws_context_destroy> context_;
  lws* socket_ = nullptr;  // the context's own
  std::string arriving_;
  std::deque<std::string> unsent_;
  std::vector<Event> events_;
};

WebSocket::WebSocket(Scheduler& scheduler, const std::string& address, Handlers handlers)
    : connection_(std::make_unique<Connection>(address, std::move(handlers))),
      polling_(scheduler.every(0, [this](double) { poll(); })) {}

WebSocket::~WebSocket() = default;

void WebSocket::send(std::string_view text) { connection_->send(text); }

void WebSocket::poll() {
  const auto events = connection_->service();
  if (connection_->has_ended()) polling_.reset();
  for (const auto& [handler, argument] : events) (connection_->handlers.*handler)(argument);
}

}  // namespace qm
