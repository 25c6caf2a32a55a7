#pragma once

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <type_traits>

#include "support/DevServerSocket.h"

// Internal to DevServerClient: the socket of one stream kind. Its members are
// defined in DevServerSocket<Part>.ipp; each kind instantiates each part in a
// unit of its own.
namespace BrixelTest {

// Without permessage-deflate, which the client never offers, and TLS straight
// on Asio's stream: both only add to every operation's template volume.
using DevServerPlainWs = boost::beast::websocket::stream<boost::beast::tcp_stream, false>;
using DevServerTlsWs =
    boost::beast::websocket::stream<boost::asio::ssl::stream<boost::beast::tcp_stream>, false>;

template <class Ws>
class DevServerSocketOf final : public DevServerSocket {
  public:
    static constexpr bool kTls = std::is_same_v<Ws, DevServerTlsWs>;

    template <class... Args>
    DevServerSocketOf(int& pongs, Args&&... args)
        : pongs_(pongs), ws_(std::forward<Args>(args)...) {}

    bool Connect(const boost::asio::ip::tcp::resolver::results_type& endpoints,
                 const std::string& host, int port, const std::string& path,
                 std::string& fault) override;  // Connect
    void StartWrite(bool text, const void* data, std::size_t size,
                    DevServerDone done) override;  // Write
    void StartPing(DevServerDone done) override;   // Write
    void StartRead(DevServerDone done) override;   // Read
    bool GotText() const override { return ws_.got_text(); }
    std::string TakeMessage() override;  // Read
    int CloseCode() const override { return static_cast<int>(ws_.reason().code); }

  private:
    int& pongs_;
    Ws ws_;
    boost::beast::flat_buffer buffer_;
};

}  // namespace BrixelTest
