// The ending of a WebSocket connection (closing, dropping, being gone) and its
// silence. Included by one unit per stream kind.
#pragma once

#include <boost/beast/websocket/stream.hpp>

#include "devserver/ServerConnection.h"

namespace DevServer::detail {

template <class Stream>
void WsConnection<Stream>::Drop() {
    boost::beast::error_code ignored;
    auto& socket = boost::beast::get_lowest_layer(ws_).socket();
    socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    Gone();
}

template <class Stream>
void WsConnection<Stream>::Silence(int seconds) {
    silent_ = true;
    GateOf(ws_.next_layer()).Shut();
    silence_.expires_after(std::chrono::seconds(seconds));
    auto self = this->shared_from_this();
    silence_.async_wait([self](boost::beast::error_code error) {
        if (error) {
            return;
        }
        self->silent_ = false;
        GateOf(self->ws_.next_layer()).Open();
        if (self->readPaused_) {
            self->readPaused_ = false;
            self->Read();
        }
        self->Write();
    });
}

template <class Stream>
void WsConnection<Stream>::Close(std::uint16_t code) {
    if (closing_ || gone_) {
        return;
    }
    silence_.cancel();
    GateOf(ws_.next_layer()).Open();
    closing_ = true;
    if (writing_) {
        // The frame being written stays alive until its write completes.
        queue_.erase(queue_.begin() + 1, queue_.end());
        queued_ = queue_.front().bytes.size();
        // The close waits for the frame being written.
        pendingClose_ = code;
        return;
    }
    queue_.clear();
    queued_ = 0;
    CloseNow(code);
}

template <class Stream>
void WsConnection<Stream>::CloseNow(std::uint16_t code) {
    ws_.async_close(boost::beast::websocket::close_reason(code),
                    [self = this->shared_from_this()](boost::beast::error_code) { self->Gone(); });
}

template <class Stream>
void WsConnection<Stream>::Gone() {
    if (gone_) {
        return;
    }
    gone_ = true;
    silence_.cancel();
    GateOf(ws_.next_layer()).Open();
    server_.Remove(id_);
}

}  // namespace DevServer::detail
