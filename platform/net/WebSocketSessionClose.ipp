// The close of a session: our close frame, whose completion ends the
// session, the peer's close, and the bound on either handshake.
// Included by one unit per stream kind.
#pragma once

#include <chrono>
#include <string>

#include "net/WebSocketSession.h"

namespace Net::detail {

template <bool Tls>
void WebSocketSession<Tls>::WriteClose(Frame& frame) {
    if (peerClosing_) {
        // The peer closed while ours waited behind other frames: the
        // stream's answer to the peer is the only close.
        queue_.pop_front();
        writing_ = false;
        return;
    }
    ws().async_close(boost::beast::websocket::close_reason(
                         static_cast<boost::beast::websocket::close_code>(frame.code), frame.data),
                     [self = Self()](boost::beast::error_code ec) { self->OnWritten(ec); });
}

// From the stream's control callback, when the peer's close frame arrived.
template <bool Tls>
void WebSocketSession<Tls>::OnPeerClosing() {
    if (peerClosing_) {
        return;
    }
    peerClosing_ = true;
    state_ = WebSocketState::Closing;
    if (!closeQueued_) {
        ArmCloseBound();
    }
}

// Past the bound the socket ends: with the peer's close when it came (the
// peer did close, only its handshake stalled), else as a drop.
template <bool Tls>
void WebSocketSession<Tls>::ArmCloseBound() {
    closeTimer_.expires_after(std::chrono::milliseconds(options_.closeTimeoutMs));
    closeTimer_.async_wait([self = Self()](boost::beast::error_code ec) {
        if (ec || self->finished_) {
            return;
        }
        if (self->peerClosing_) {
            self->EndWithPeerReason();
        } else {
            self->End(1006, "close handshake not finished within " +
                                std::to_string(self->options_.closeTimeoutMs) + " ms");
        }
    });
}

}  // namespace Net::detail
