#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ServerImpl.h"
#include "devserver/ServerStream.h"

// Internal to the server. The connections' operations are defined in
// ServerConnection<Part>.ipp (Request, Get, Upgrade, Read, Write, Close); each
// stream kind instantiates each part in a unit of its own
// (Server{Plain,Tls}<Part>.cpp). A member called from another part is
// instantiated explicitly there; the rest stay local.
namespace DevServer::detail {

using Request = boost::beast::http::request<boost::beast::http::string_body>;

// A WebSocket connection over a TLS or a cleartext stream.
template <class Stream>
class WsConnection final : public Connection,
                           public std::enable_shared_from_this<WsConnection<Stream>> {
  public:
    WsConnection(Server::Impl& server, Stream&& stream, bool secure);

    // Upgrade part: answers the upgrade request, then joins the server's map.
    void Start(Request request);

    void Send(const std::string& json) override;  // Write part
    void Drop() override;                         // Close part
    void Silence(int seconds) override;           // Close part
    void Close(std::uint16_t code) override;      // Close part

  private:
    struct Frame {
        bool text = false;
        std::vector<uint8_t> bytes;
    };

    void Read();                        // Read part
    void Received();                    // Read part
    void Write();                       // Write part
    void CloseNow(std::uint16_t code);  // Close part
    void Gone();                        // Close part

    Server::Impl& server_;
    // Without permessage-deflate, which the server never offers: it only adds
    // to every operation's template volume.
    boost::beast::websocket::stream<Stream, false> ws_;
    bool secure_ = false;
    uint64_t id_ = 0;
    boost::beast::flat_buffer buffer_;
    std::deque<Frame> queue_;
    // The bytes of the frames in the queue, the one being written included.
    std::size_t queued_ = 0;
    bool writing_ = false;
    bool silent_ = false;
    bool readPaused_ = false;
    bool closing_ = false;
    bool gone_ = false;
    std::optional<std::uint16_t> pendingClose_;
    boost::asio::steady_timer silence_;
};

// The first request on a connection: an upgrade, a configuration download
// (TLS only) or a 404.
template <class Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
  public:
    HttpConnection(Server::Impl& server, Stream&& stream, bool secure)
        : server_(server), stream_(std::move(stream)), secure_(secure) {}

    void Start();  // Request part

  private:
    void Route();                         // Request part
    void Respond();                       // Get part
    const std::string* Document() const;  // Get part

    Server::Impl& server_;
    Stream stream_;
    bool secure_ = false;
    boost::beast::flat_buffer buffer_;
    Request request_;
};

// Upgrade part: the WebSocket connection taking over an upgrade request's stream.
template <class Stream>
void StartWebSocket(Server::Impl& server, Stream&& stream, bool secure, Request request);

}  // namespace DevServer::detail
