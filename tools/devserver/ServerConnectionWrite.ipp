// The writing part of a WebSocket connection: the queue of frames in order,
// and the close that waits for the frame being written. Included by one unit
// per stream kind.
#pragma once

#include <boost/beast/websocket/stream.hpp>

#include "devserver/FrameCodec.h"
#include "devserver/ServerConnection.h"

namespace DevServer::detail {

template <class Stream>
void WsConnection<Stream>::Send(const std::string& json) {
    if (closing_ || gone_) {
        return;
    }
    Frame frame;
    if (secure_) {
        frame.text = true;
        frame.bytes.assign(json.begin(), json.end());
    } else {
        frame.bytes = server_.Codec().EncodeServer(json, server_.Service()->Frames());
    }
    queued_ += frame.bytes.size();
    queue_.push_back(std::move(frame));
    if (queued_ > MaxQueued) {
        // A client that does not read its replies cannot make the server hold them all.
        Log("Closed a connection: over " + std::to_string(MaxQueued >> 20) +
            " MiB of replies waiting to be written");
        Close(PolicyViolation);
        return;
    }
    Write();
}

template <class Stream>
void WsConnection<Stream>::Write() {
    if (writing_ || silent_ || queue_.empty() || gone_) {
        return;
    }
    writing_ = true;
    ws_.text(queue_.front().text);
    auto self = this->shared_from_this();
    ws_.async_write(boost::asio::buffer(queue_.front().bytes),
                    [self](boost::beast::error_code error, std::size_t) {
                        self->writing_ = false;
                        if (error) {
                            self->Gone();
                            return;
                        }
                        if (self->pendingClose_) {
                            const auto code = *self->pendingClose_;
                            self->pendingClose_.reset();
                            self->CloseNow(code);
                            return;
                        }
                        if (!self->queue_.empty()) {
                            self->queued_ -= self->queue_.front().bytes.size();
                            self->queue_.pop_front();
                        }
                        self->Write();
                    });
}

}  // namespace DevServer::detail
