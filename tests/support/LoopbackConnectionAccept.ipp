// The WebSocket accept of a peer connection. Included by one unit per stream
// kind.
#pragma once

#include "support/LoopbackConnection.h"

namespace BrixelTest {

template <class Ws>
void LoopbackStreamConnection<Ws>::Accept() {
    // Not `self`: the stream keeps the callback, which would keep the
    // connection alive for ever.
    ws_.control_callback(
        [state = &owner_](boost::beast::websocket::frame_type kind, boost::beast::string_view) {
            if (kind == boost::beast::websocket::frame_type::ping) {
                ++state->pings;
            }
        });
    ws_.async_accept([self = Self()](boost::beast::error_code ec) {
        if (ec) {
            return;
        }
        self->owner_.CountAccepted();
        if (!self->owner_.mute) {
            self->Read();
        }
    });
}

}  // namespace BrixelTest
