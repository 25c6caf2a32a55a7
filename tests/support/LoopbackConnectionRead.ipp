// The reading of a peer connection: whole messages, recorded and echoed or
// answered when asked. Included by one unit per stream kind.
#pragma once

#include "support/LoopbackConnection.h"

namespace BrixelTest {

template <class Ws>
void LoopbackStreamConnection<Ws>::Read() {
    ws_.async_read(buffer_, [self = Self()](boost::beast::error_code ec, std::size_t) {
        if (ec) {
            return;
        }
        LoopbackPeer::Message message{self->ws_.got_text(),
                                      boost::beast::buffers_to_string(self->buffer_.data())};
        self->buffer_.consume(self->buffer_.size());
        if (self->owner_.reply) {
            self->Queue(*self->owner_.reply);
        } else if (self->owner_.echo) {
            self->Queue(message);
        }
        if (self->owner_.record) {
            self->owner_.Record(std::move(message));
        }
        self->Read();
    });
}

}  // namespace BrixelTest
