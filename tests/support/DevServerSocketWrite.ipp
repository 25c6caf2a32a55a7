// The writing of a client socket: messages and pings. Included by one unit per
// stream kind.
#pragma once

#include <boost/beast/websocket/stream.hpp>

#include "support/DevServerSocketOf.h"

namespace BrixelTest {

template <class Ws>
void DevServerSocketOf<Ws>::StartWrite(bool text, const void* data, std::size_t size,
                                       DevServerDone done) {
    ws_.text(text);
    ws_.async_write(
        boost::asio::buffer(data, size),
        [done = std::move(done)](boost::beast::error_code error, std::size_t) { done(error); });
}

template <class Ws>
void DevServerSocketOf<Ws>::StartPing(DevServerDone done) {
    ws_.async_ping({}, [done = std::move(done)](boost::beast::error_code error) { done(error); });
}

}  // namespace BrixelTest
