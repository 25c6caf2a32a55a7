// The reading of a client socket: whole messages. Included by one unit per
// stream kind.
#pragma once

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "support/DevServerSocketOf.h"

namespace BrixelTest {

template <class Ws>
void DevServerSocketOf<Ws>::StartRead(DevServerDone done) {
    ws_.async_read(buffer_, [done = std::move(done)](boost::beast::error_code error, std::size_t) {
        done(error);
    });
}

template <class Ws>
std::string DevServerSocketOf<Ws>::TakeMessage() {
    std::string bytes = boost::beast::buffers_to_string(buffer_.data());
    buffer_.consume(buffer_.size());
    return bytes;
}

}  // namespace BrixelTest
