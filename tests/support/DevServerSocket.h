#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "support/DevServerClient.h"

// Internal to DevServerClient, without Beast: the client's loop and its
// socket as the client drives it. The socket's operations are defined in
// DevServerSocket<Part>.ipp (Connect, Write, Read) and instantiated per
// stream kind in DevServerClient{Plain,Tls}<Part>.cpp, so that no single unit
// carries all of Beast's templates.
namespace BrixelTest {

using DevServerDone = std::function<void(const boost::system::error_code&)>;

// Trusts `caFile` alone and verifies the peer; false when the file is unusable.
inline bool UseDevServerCa(boost::asio::ssl::context& context, const std::string& caFile) {
    boost::system::error_code error;
    context.load_verify_file(caFile, error);
    context.set_verify_mode(boost::asio::ssl::verify_peer, error);
    return !error;
}

// One WebSocket connection of the client, TLS or cleartext.
class DevServerSocket {
  public:
    virtual ~DevServerSocket() = default;
    // TCP, TLS (verified for `host`) and the upgrade, each to its end; false
    // with `fault` when one fails.
    virtual bool Connect(const boost::asio::ip::tcp::resolver::results_type& endpoints,
                         const std::string& host, int port, const std::string& path,
                         std::string& fault) = 0;
    // Started here, completed while the client's loop runs.
    virtual void StartWrite(bool text, const void* data, std::size_t size, DevServerDone done) = 0;
    virtual void StartPing(DevServerDone done) = 0;
    virtual void StartRead(DevServerDone done) = 0;
    // What the last read brought: its kind and bytes (taken), or the close code.
    virtual bool GotText() const = 0;
    virtual std::string TakeMessage() = 0;
    virtual int CloseCode() const = 0;
};

// The socket of each kind; `pongs` counts the pongs it receives.
std::unique_ptr<DevServerSocket> MakeTlsDevServerSocket(boost::asio::io_context& io,
                                                        boost::asio::ssl::context& tls, int& pongs);
std::unique_ptr<DevServerSocket> MakePlainDevServerSocket(boost::asio::io_context& io, int& pongs);

}  // namespace BrixelTest
