// The writing of a peer connection: queued messages in order. Included by one
// unit per stream kind.
#pragma once

#include "support/LoopbackConnection.h"

namespace BrixelTest {

template <class Ws>
void LoopbackStreamConnection<Ws>::Queue(LoopbackPeer::Message message) {
    outbox_.push_back(std::move(message));
    Write();
}

template <class Ws>
void LoopbackStreamConnection<Ws>::Write() {
    if (writing_ || outbox_.empty()) {
        return;
    }
    writing_ = true;
    ws_.text(outbox_.front().text);
    ws_.async_write(boost::asio::buffer(outbox_.front().data),
                    [self = Self()](boost::beast::error_code ec, std::size_t) {
                        self->writing_ = false;
                        self->outbox_.pop_front();
                        if (!ec) {
                            self->Write();
                        }
                    });
}

}  // namespace BrixelTest
