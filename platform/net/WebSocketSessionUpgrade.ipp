// The upgrade of a session to WebSocket, and what starts once it is open.
// Included by one unit per stream kind.
#pragma once

#include "net/WebSocketSession.h"

namespace Net::detail {

template <bool Tls>
void WebSocketSession<Tls>::Upgrade() {
    // The limit is ours (OnRead), so that going over it is reported as such.
    ws().read_message_max(0);
    ws().async_handshake(url_.HostHeader(), url_.target,
                         [self = Self()](boost::beast::error_code ec) { self->OnUpgrade(ec); });
}

template <bool Tls>
void WebSocketSession<Tls>::OnUpgrade(boost::beast::error_code ec) {
    if (finished_) {
        return;
    }
    if (ec) {
        Fail("WebSocket upgrade failed: " + ec.message());
        return;
    }
    connectTimer_.cancel();
    open_ = true;
    state_ = WebSocketState::Open;
    lastReceived_ = Clock::now();
    // Pongs (and pings) count as traffic for the silence rule.
    ws().control_callback([this](boost::beast::websocket::frame_type, boost::beast::string_view) {
        lastReceived_ = Clock::now();
    });
    ReportOpen();
    ArmPing();
    ArmSilence(std::chrono::milliseconds(options_.silenceTimeoutMs));
    ReadNext();
    WriteNext();
}

}  // namespace Net::detail
