// The first request on a connection, read and routed. Included by one unit
// per stream kind.
#pragma once

#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "devserver/ServerConnection.h"

namespace DevServer::detail {

namespace request_part {

inline bool IsUpgradePath(boost::beast::string_view target) {
    return target == "/8006/" || target == "/8056/";
}

}  // namespace request_part

template <class Stream>
void HttpConnection<Stream>::Start() {
    boost::beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
    auto self = this->shared_from_this();
    boost::beast::http::async_read(stream_, buffer_, request_,
                                   [self](boost::beast::error_code error, std::size_t) {
                                       if (!error) {
                                           self->Route();
                                       }
                                   });
}

template <class Stream>
void HttpConnection<Stream>::Route() {
    boost::beast::get_lowest_layer(stream_).expires_never();
    if (boost::beast::websocket::is_upgrade(request_) &&
        request_part::IsUpgradePath(request_.target())) {
        StartWebSocket(server_, std::move(stream_), secure_, std::move(request_));
        return;
    }
    Respond();
}

}  // namespace DevServer::detail
