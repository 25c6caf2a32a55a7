// The close frame of a session; its completion ends the session.
// Included by one unit per stream kind.
#pragma once

#include "net/WebSocketSession.h"

namespace Net::detail {

template <bool Tls>
void WebSocketSession<Tls>::WriteClose(Frame& frame) {
    ws().async_close(boost::beast::websocket::close_reason(
                         static_cast<boost::beast::websocket::close_code>(frame.code), frame.data),
                     [self = Self()](boost::beast::error_code ec) { self->OnWritten(ec); });
}

}  // namespace Net::detail
