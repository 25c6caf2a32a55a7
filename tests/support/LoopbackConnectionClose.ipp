// The close of a peer connection. Included by one unit per stream kind.
#pragma once

#include <boost/asio/write.hpp>
#include <string>

#include "support/LoopbackConnection.h"

namespace BrixelTest {

template <class Ws>
void LoopbackStreamConnection<Ws>::Close(std::uint16_t code, std::string reason) {
    ws_.async_close(boost::beast::websocket::close_reason(
                        static_cast<boost::beast::websocket::close_code>(code), reason),
                    [self = Self()](boost::beast::error_code) {});
}

// The close frame written by hand beneath the WebSocket layer, which would otherwise go on to
// read the answer and end the handshake: with the connection muted nothing is read after it.
template <class Ws>
void LoopbackStreamConnection<Ws>::CloseAndStall(std::uint16_t code, std::string reason) {
    rawFrame_ = {'\x88', static_cast<char>(2 + reason.size()), static_cast<char>(code >> 8),
                 static_cast<char>(code & 0xff)};
    rawFrame_ += reason.substr(0, 123);
    boost::asio::async_write(ws_.next_layer(), boost::asio::buffer(rawFrame_),
                             [self = Self()](boost::beast::error_code, std::size_t) {});
}

}  // namespace BrixelTest
