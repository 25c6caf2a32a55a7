/*
 * Checks a URL and hands the connection to a plain or TLS session, which does its work on its own
 * I/O thread. Connect creates the core; sends and closes are then posted to it as frames. Events
 * come back through the main thread queue, which reaches the sink by a weak handle.
 */
#include "net/WebSocketClient.h"

#include <utility>

#include "engine/time/MainThreadQueue.h"
#include "net/NetUrl.h"
#include "net/WebSocketCore.h"

// The sessions themselves (and Beast) live in WebSocket{Plain,Tls}<Part>.cpp.
namespace Net {

WebSocketClient::WebSocketClient(std::string url, WebSocketOptions options)
    : url_(std::move(url)),
      options_(std::move(options)),
      sink_(std::make_shared<detail::WebSocketSink>()) {}

WebSocketClient::~WebSocketClient() {
    // Dropped first, so events still queued find no sink. Shutdown then joins the I/O thread and
    // blocks until it ends.
    sink_.reset();
    if (core_) {
        core_->Shutdown();
    }
}

void WebSocketClient::SetEvents(WebSocketEvents events) {
    sink_->events = std::move(events);
}

void WebSocketClient::ClearEvents() {
    sink_->events = {};
}

void WebSocketClient::Connect() {
    // A refused client stays refused; calling again neither retries nor reports a second error.
    if (core_ || refused_) {
        return;
    }
    auto parsed = NetUrl::Parse(url_);
    if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
        Refuse("not a WebSocket URL: " + url_);
        return;
    }
    if (!parsed->secure && !parsed->IsLoopback() && !options_.allowCleartextRemote) {
        Refuse("cleartext WebSocket to " + parsed->host + " refused");
        return;
    }
    if (parsed->secure) {
        core_ = detail::MakeTlsWebSocketSession(*parsed, options_, sink_);
    } else {
        core_ = detail::MakePlainWebSocketSession(*parsed, options_, sink_);
    }
    core_->Start();
}

void WebSocketClient::Refuse(const std::string& reason) {
    refused_ = true;
    // Posted rather than called, so onError does not run inside Connect.
    Engine::MainThreadQueue::Post([sink = std::weak_ptr(sink_), reason] {
        auto held = sink.lock();
        if (held && held->events.onError) {
            // Called through a copy, because the handler may replace or clear the events,
            // destroying the function while it runs.
            auto handler = held->events.onError;
            handler(reason);
        }
    });
}

void WebSocketClient::SendText(std::string text) {
    // Before Connect, or after a refusal, there is no core and the frame is dropped without an
    // error.
    if (core_) {
        core_->Post({detail::Frame::Kind::Text, std::move(text), 0});
    }
}

void WebSocketClient::SendBinary(std::vector<std::uint8_t> bytes) {
    if (core_) {
        core_->Post({detail::Frame::Kind::Binary, std::string(bytes.begin(), bytes.end()), 0});
    }
}

void WebSocketClient::Close(std::uint16_t code, std::string reason) {
    if (core_) {
        core_->Post({detail::Frame::Kind::Close, std::move(reason), code});
    }
}

WebSocketState WebSocketClient::State() const {
    // A refused client has no core and would otherwise look as if it were still connecting.
    if (refused_) {
        return WebSocketState::Closed;
    }
    return core_ ? core_->State() : WebSocketState::Connecting;
}

}  // namespace Net
