// An accepted TLS socket: the handshake, bounded in time, then its first
// request.
#include <boost/asio/ssl/stream.hpp>

#include "devserver/ServerConnection.h"

namespace DevServer::detail {

void AcceptTls(Server::Impl& server, boost::asio::ip::tcp::socket socket) {
    auto stream = std::make_shared<TlsStream>(std::move(socket), server.Tls());
    boost::beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(30));
    stream->async_handshake(
        boost::asio::ssl::stream_base::server, [&server, stream](boost::beast::error_code failed) {
            if (!failed && !server.Stopping()) {
                std::make_shared<HttpConnection<TlsStream>>(server, std::move(*stream), true)
                    ->Start();
            }
        });
}

}  // namespace DevServer::detail
