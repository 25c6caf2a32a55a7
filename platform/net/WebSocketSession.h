#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "net/WebSocketCore.h"

// Internal to the WebSocket client. The members of a session are defined in
// WebSocketSession<Part>.ipp (Connect, Upgrade, Read, Write, Close, Life); each
// stream kind instantiates
// each of these parts in a unit of its own (WebSocket{Plain,Tls}<Part>.cpp), so
// that no single unit carries all of Beast's templates. A member called from
// another part is instantiated explicitly there; the rest stay local.
namespace Net::detail {

template <bool Tls>
class WebSocketSession final : public WebSocketCore {
    using Layer = std::conditional_t<Tls, boost::asio::ssl::stream<boost::beast::tcp_stream>,
                                     boost::beast::tcp_stream>;
    // Without permessage-deflate, which this client never offers, and TLS
    // straight on Asio's stream (no buffer-flattening layer): both only add to
    // every operation's template volume.
    using Stream = boost::beast::websocket::stream<Layer, false>;
    using Clock = std::chrono::steady_clock;

  public:
    WebSocketSession(NetUrl url, WebSocketOptions options, std::weak_ptr<WebSocketSink> sink);

  protected:
    void Begin() override;
    void Enqueue(Frame frame) override;
    void BeginShutdown() override;

  private:
    std::shared_ptr<WebSocketSession> Self() {
        return std::static_pointer_cast<WebSocketSession>(shared_from_this());
    }
    Stream& ws() { return *ws_; }

    void PrepareTls();

    // --- connecting (Connect and Upgrade parts)
    void OnConnectDeadline(double seconds);
    void OnResolve(boost::beast::error_code ec, boost::asio::ip::tcp::resolver::results_type found);
    void OnTcp(boost::beast::error_code ec);
    bool NameThePeer();
    void OnTls(boost::beast::error_code ec);
    std::string TlsCause(boost::beast::error_code ec);
    void Upgrade();
    void OnUpgrade(boost::beast::error_code ec);

    // --- open (Read, Write and Close parts; the timers in Life)
    void ReadNext();
    void OnRead(boost::beast::error_code ec);
    void OnReadFailed(boost::beast::error_code ec);
    void EndWithPeerReason();
    void WriteNext();
    void WriteData(Frame& frame);
    void WritePing();
    void WriteClose(Frame& frame);
    void OnPeerClosing();
    void ArmCloseBound();
    void OnWritten(boost::beast::error_code ec);
    void ArmPing();
    void ArmSilence(Clock::duration delay);
    void CheckSilence();

    // --- ending (Life part; each reports at most once, then releases the socket)
    void Fail(const std::string& reason);
    void End(std::uint16_t code, const std::string& reason);
    void Finish();
    void Teardown();

    std::optional<boost::asio::ssl::context> tls_;
    std::string setupError_;
    boost::asio::ip::tcp::resolver resolver_;
    std::optional<Stream> ws_;
    boost::asio::steady_timer connectTimer_;
    boost::asio::steady_timer pingTimer_;
    boost::asio::steady_timer silenceTimer_;
    boost::asio::steady_timer shutdownTimer_;
    boost::asio::steady_timer closeTimer_;
    boost::beast::flat_buffer buffer_;
    std::deque<Frame> queue_;
    Clock::time_point lastReceived_;
    bool writing_ = false;
    bool open_ = false;
    bool finished_ = false;
    bool closeQueued_ = false;
    // The peer's close frame arrived: the stream answers it itself, and a
    // close of ours on top of that would be a second one.
    bool peerClosing_ = false;
};

}  // namespace Net::detail
