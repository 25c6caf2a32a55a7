// The reading part of a WebSocket connection: whole messages up to the limit,
// handed to the game service. Included by one unit per stream kind.
#pragma once

#include <boost/beast/websocket/stream.hpp>
#include <span>
#include <string_view>

#include "devserver/FrameCodec.h"
#include "devserver/ServerConnection.h"

namespace DevServer::detail {

template <class Stream>
void WsConnection<Stream>::Read() {
    if (silent_) {
        readPaused_ = true;
        return;
    }
    auto self = this->shared_from_this();
    ws_.async_read(buffer_, [self](boost::beast::error_code error, std::size_t) {
        if (error) {
            if (error == boost::beast::websocket::error::message_too_big) {
                Log("Closed a connection: frame above 16 MiB");
            }
            self->Gone();
            return;
        }
        self->Received();
        self->Read();
    });
}

template <class Stream>
void WsConnection<Stream>::Received() {
    const auto data = buffer_.cdata();
    const auto* bytes = static_cast<const uint8_t*>(data.data());
    if (ws_.got_text()) {
        server_.Deliver(id_, std::string(reinterpret_cast<const char*>(bytes), data.size()));
    } else {
        std::string fault;
        std::optional<std::string> text =
            server_.Codec().DecodeClient(std::span<const uint8_t>(bytes, data.size()), fault);
        if (text) {
            server_.Deliver(id_, std::move(*text));
        } else {
            server_.Refused(id_, std::move(fault));
        }
    }
    buffer_.consume(buffer_.size());
}

}  // namespace DevServer::detail
