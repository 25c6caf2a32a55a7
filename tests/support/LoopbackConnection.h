#pragma once

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <type_traits>

#include "support/LoopbackPeerState.h"

// Internal to LoopbackPeer. The operations are defined in
// LoopbackConnection<Part>.ipp (Accept, Read, Write, Close); each stream kind
// instantiates each part in a unit of its own (Loopback{Plain,Tls}<Part>.cpp),
// so that no single unit carries all of Beast's templates.
namespace BrixelTest {

// Without permessage-deflate, which the peer never accepts, and TLS straight
// on Asio's stream (no buffer-flattening layer): both only add to every
// operation's template volume.
using LoopbackPlainWs = boost::beast::websocket::stream<boost::beast::tcp_stream, false>;
using LoopbackTlsWs =
    boost::beast::websocket::stream<boost::asio::ssl::stream<boost::beast::tcp_stream>, false>;

template <class Ws>
class LoopbackStreamConnection final : public LoopbackConnection {
  public:
    static constexpr bool kTls = std::is_same_v<Ws, LoopbackTlsWs>;

    LoopbackStreamConnection(LoopbackPeer::State& state, boost::asio::ip::tcp::socket socket);

    void Start() override;
    void Queue(LoopbackPeer::Message message) override;
    void Close(std::uint16_t code, std::string reason) override;
    void CloseAndStall(std::uint16_t code, std::string reason) override;
    void Drop() override;

  private:
    std::shared_ptr<LoopbackStreamConnection> Self() {
        return std::static_pointer_cast<LoopbackStreamConnection>(shared_from_this());
    }
    void Accept();
    void Read();
    void Write();

    LoopbackPeer::State& owner_;
    Ws ws_;
    boost::beast::flat_buffer buffer_;
    std::deque<LoopbackPeer::Message> outbox_;
    bool writing_ = false;
    std::string rawFrame_;
};

}  // namespace BrixelTest
