// The upgrade of a connection to WebSocket. Included by one unit per stream
// kind.
#pragma once

#include <boost/beast/websocket/stream.hpp>

#include "devserver/ServerConnection.h"

namespace DevServer::detail {

template <class Stream>
WsConnection<Stream>::WsConnection(Server::Impl& server, Stream&& stream, bool secure)
    : server_(server), ws_(std::move(stream)), secure_(secure), silence_(server.Io()) {}

template <class Stream>
void WsConnection<Stream>::Start(Request request) {
    namespace websocket = boost::beast::websocket;
    ws_.read_message_max(MaxFrame);
    ws_.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::server));
    auto self = this->shared_from_this();
    ws_.async_accept(request, [self](boost::beast::error_code error) {
        if (error) {
            return;
        }
        self->id_ = self->server_.Add(self, self->secure_);
        self->Read();
    });
}

template <class Stream>
void StartWebSocket(Server::Impl& server, Stream&& stream, bool secure, Request request) {
    std::make_shared<WsConnection<Stream>>(server, std::move(stream), secure)
        ->Start(std::move(request));
}

}  // namespace DevServer::detail
