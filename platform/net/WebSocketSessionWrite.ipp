// The writing part of a session: the queue of frames in order, and the data
// frames. Included by one unit per stream kind.
#pragma once

#include "net/WebSocketSession.h"

namespace Net::detail {

template <bool Tls>
void WebSocketSession<Tls>::Enqueue(Frame frame) {
    // Once the peer's close arrived the stream answers it itself, and its
    // completion reports: nothing more goes out, and no close of ours.
    if (finished_ || closeQueued_ || peerClosing_) {
        return;
    }
    if (frame.kind == Frame::Kind::Close) {
        if (!open_) {
            // Abandoning an attempt reports nothing: the owner asked for it.
            Finish();
            return;
        }
        closeQueued_ = true;
        state_ = WebSocketState::Closing;
        ArmCloseBound();
    }
    queue_.push_back(std::move(frame));
    WriteNext();
}

template <bool Tls>
void WebSocketSession<Tls>::WriteNext() {
    if (writing_ || !open_ || finished_ || queue_.empty()) {
        return;
    }
    writing_ = true;
    Frame& frame = queue_.front();
    switch (frame.kind) {
        case Frame::Kind::Text:
        case Frame::Kind::Binary:
            WriteData(frame);
            break;
        case Frame::Kind::Ping:
            WritePing();
            break;
        case Frame::Kind::Close:
            WriteClose(frame);
            break;
    }
}

template <bool Tls>
void WebSocketSession<Tls>::WriteData(Frame& frame) {
    ws().text(frame.kind == Frame::Kind::Text);
    ws().async_write(
        boost::asio::buffer(frame.data),
        [self = Self()](boost::beast::error_code ec, std::size_t) { self->OnWritten(ec); });
}

template <bool Tls>
void WebSocketSession<Tls>::OnWritten(boost::beast::error_code ec) {
    writing_ = false;
    const bool wasClose = queue_.front().kind == Frame::Kind::Close;
    queue_.pop_front();
    if (finished_) {
        queue_.clear();
        return;
    }
    if (ec) {
        End(1006, ec.message());
    } else if (wasClose) {
        EndWithPeerReason();
    } else {
        WriteNext();
    }
}

}  // namespace Net::detail
