#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketStatus.h"

namespace Net {
class WebSocketClient;
}

namespace QuorelCore {

// The framework's wrapper of one platform WebSocket client: it forwards the
// client's five events to its own, which the connect strategy and WSNetMgr
// bind. The first socket of a run sets the network clients' process-wide
// connect and request time-outs to 6 s. "wss://" is verified against the
// settings' WebSocketCAFile (else the system's trust store); "ws://" is only
// for loopback hosts unless the settings allow cleartext servers. Main
// thread only.
class WebSocket {
  public:
    using OpenEvent = std::function<void(WebSocket&)>;
    using MessageEvent = std::function<void(WebSocket&, const std::string&)>;
    using BinaryEvent = std::function<void(WebSocket&, const std::vector<std::uint8_t>&)>;
    using CloseEvent = std::function<void(WebSocket&, std::uint16_t, const std::string&)>;
    using ErrorEvent = std::function<void(WebSocket&, const std::string&)>;

    static constexpr double DefaultTimeout = 6.0;
    static constexpr int PingIntervalMs = 15000;

    explicit WebSocket(std::string url);
    virtual ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    std::string url;
    OpenEvent OnOpenEvent;
    MessageEvent OnMessageEvent;
    BinaryEvent OnBinaryEvent;
    CloseEvent OnCloseEvent;
    ErrorEvent OnErrorEvent;

    // Chain a handler after the one bound now (either may be null).
    void AddCloseHandler(CloseEvent handler);
    void AddErrorHandler(ErrorEvent handler);

    void StartConnect();
    // The client reads from its opening on; what it receives reaches the
    // events bound at that moment.
    void StartReceive() {}
    void Send(std::string text);
    void Send(std::vector<std::uint8_t> bytes);
    // Both close the client socket, clear the five events and drop the client.
    void Close();
    void CancelConnection() { Close(); }
    void ClearEvent();
    // Unknown without a client.
    WebSocketStatus GetState() const;

  private:
    void Forward();

    std::unique_ptr<Net::WebSocketClient> client_;
    // Guards the forwarded events against a wrapper destroyed meanwhile.
    std::shared_ptr<WebSocket*> alive_;
};

}  // namespace QuorelCore
