#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Net {

namespace detail {
struct WebSocketSink;
class WebSocketCore;
}  // namespace detail

enum class WebSocketState : std::uint8_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

struct WebSocketOptions {
    // PEM file of the certificate authorities a "wss://" server's chain must
    // lead to; empty: the system's trust store.
    std::string caFile;
    // "ws://" to a host other than loopback is refused unless this is set.
    bool allowCleartextRemote = false;
    int pingIntervalMs = 15000;
    // The socket ends when nothing at all (pongs included) arrived this long.
    int silenceTimeoutMs = 15000;
    // A close handshake, ours or the peer's, ends the socket after this long
    // at most (a peer that never answers a close is then reported as 1006).
    int closeTimeoutMs = 5000;
    // A received message above this closes the socket with an error.
    std::size_t maxMessageBytes = 16u * 1024u * 1024u;
};

// Events of a client, run on the main thread (through Engine::MainThreadQueue).
// After a close or an error nothing further is reported.
struct WebSocketEvents {
    std::function<void()> onOpen;
    std::function<void(const std::string&)> onText;
    std::function<void(const std::vector<std::uint8_t>&)> onBinary;
    // 1006 when the socket ended without a close frame (the cause as reason).
    std::function<void(std::uint16_t code, const std::string& reason)> onClose;
    // A failure before the socket opened (resolve, connect, TLS, upgrade, the
    // connect time-out) or a message above the limit.
    std::function<void(const std::string& reason)> onError;
};

// A WebSocket client for "ws://" and "wss://" URLs on an I/O thread of its
// own. "wss://" needs TLS 1.2 or later with the chain verified and the host
// name checked (SNI set). The connect (TCP, TLS and the upgrade) is bounded by
// NetTimeouts::ConnectTimeout. Frames handed over are written in order, and a
// Close is written after them. Main thread only, except State.
class WebSocketClient {
  public:
    WebSocketClient(std::string url, WebSocketOptions options);
    // Closes the socket (a close frame when open, waiting briefly for it to go
    // out); no event is reported after this.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    const std::string& Url() const { return url_; }
    void SetEvents(WebSocketEvents events);
    void ClearEvents();

    // Starts connecting; once only. A URL that cannot be used reports an
    // error event.
    void Connect();
    void SendText(std::string text);
    void SendBinary(std::vector<std::uint8_t> bytes);
    // Writes the close frame after the frames already handed over; while
    // connecting, abandons the attempt.
    void Close(std::uint16_t code = 1000, std::string reason = {});

    WebSocketState State() const;

  private:
    void Refuse(const std::string& reason);

    std::string url_;
    WebSocketOptions options_;
    std::shared_ptr<detail::WebSocketSink> sink_;
    std::shared_ptr<detail::WebSocketCore> core_;
    bool refused_ = false;
};

}  // namespace Net
