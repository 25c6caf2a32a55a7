#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrixelTest {

// A WebSocket server on 127.0.0.1 for the client tests, plain or TLS, on an
// I/O thread of its own. It records what it receives and, when told, echoes
// it back (or answers with a fixed message), stops reading (so pings go
// unanswered), sends frames, closes with a code or drops the TCP connection
// without a close. Any thread.
class LoopbackPeer {
  public:
    struct Message {
        bool text = false;
        std::string data;
    };
    struct Options {
        bool tls = false;
        std::string certPem;
        std::string keyPem;
        bool echo = false;
    };

    explicit LoopbackPeer(Options options);
    // A peer that answers each message received with `reply` and keeps
    // nothing of what arrives (for long runs).
    LoopbackPeer(Options options, Message reply);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    std::uint16_t Port() const;
    // "wss://localhost:<port><path>" or "ws://…" by the peer's kind.
    std::string Url(const std::string& host = "localhost", const std::string& path = "/") const;

    std::vector<Message> Received() const;
    int Accepted() const;
    int Pings() const;
    // Waits until `count` messages arrived or the time passed.
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForAccepted(int count, std::chrono::milliseconds timeout) const;

    // To the connection accepted last; nothing when there is none.
    void SendText(const std::string& text);
    void SendBinary(const std::vector<std::uint8_t>& bytes);
    void CloseWith(std::uint16_t code, const std::string& reason);
    // A close frame, and then nothing: on a muted peer the close handshake never ends.
    void CloseAndStall(std::uint16_t code, const std::string& reason);
    void Drop();
    // The connections accepted from now on stop reading once open.
    void SetMute(bool mute);

    // The I/O side, shared with the peer's own handlers.
    struct State;

  private:
    void Start(Options options);

    std::shared_ptr<State> state_;
};

}  // namespace BrixelTest
