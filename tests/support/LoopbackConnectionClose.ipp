// The close of a peer connection. Included by one unit per stream kind.
#pragma once

#include "support/LoopbackConnection.h"

namespace BrixelTest {

template <class Ws>
void LoopbackStreamConnection<Ws>::Close(std::uint16_t code, std::string reason) {
    ws_.async_close(boost::beast::websocket::close_reason(
                        static_cast<boost::beast::websocket::close_code>(code), reason),
                    [self = Self()](boost::beast::error_code) {});
}

}  // namespace BrixelTest
