// An accepted cleartext socket: its first request is read at once.
#include "devserver/ServerConnection.h"

namespace DevServer::detail {

void AcceptPlain(Server::Impl& server, boost::asio::ip::tcp::socket socket) {
    std::make_shared<HttpConnection<PlainStream>>(server, PlainStream(std::move(socket)), false)
        ->Start();
}

}  // namespace DevServer::detail
