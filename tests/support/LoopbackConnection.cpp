// The making of a peer connection, its TLS handshake and the dropping.
#include "support/LoopbackConnection.h"

namespace BrixelTest {

namespace {

// The stream kinds take different constructor arguments, and `if constexpr` instantiates only the
// matching branch. The TLS branch dereferences state.tls, which must be set by then.
template <class Ws>
Ws MakeStream(LoopbackPeer::State& state, boost::asio::ip::tcp::socket socket) {
    if constexpr (LoopbackStreamConnection<Ws>::kTls) {
        return Ws(std::move(socket), *state.tls);
    } else {
        return Ws(std::move(socket));
    }
}

}  // namespace

template <class Ws>
LoopbackStreamConnection<Ws>::LoopbackStreamConnection(LoopbackPeer::State& state,
                                                       boost::asio::ip::tcp::socket socket)
    : owner_(state), ws_(MakeStream<Ws>(state, std::move(socket))) {}

template <class Ws>
void LoopbackStreamConnection<Ws>::Drop() {
    boost::beast::error_code ignored;
    auto& socket = boost::beast::get_lowest_layer(ws_).socket();
    // Lingering for zero seconds makes close() send a TCP reset and discard unsent data: the
    // client sees neither a close frame nor a TLS shutdown.
    socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
}

template <class Ws>
void LoopbackStreamConnection<Ws>::Start() {
    if constexpr (kTls) {
        // `self` keeps the connection alive until the handshake ends. On failure Accept() is not
        // reached and that reference is let go.
        ws_.next_layer().async_handshake(boost::asio::ssl::stream_base::server,
                                         [self = Self()](boost::beast::error_code ec) {
                                             if (!ec) {
                                                 self->Accept();
                                             }
                                         });
    } else {
        Accept();
    }
}

// Start() is defined in this unit alone, so both kinds are instantiated here for the linker.
template void LoopbackStreamConnection<LoopbackPlainWs>::Start();
template void LoopbackStreamConnection<LoopbackTlsWs>::Start();

// Whether state.tls is set picks the kind. Self() needs shared ownership, and `state` must outlive
// the connection, which holds a reference to it.
std::shared_ptr<LoopbackConnection> MakeLoopbackConnection(LoopbackPeer::State& state,
                                                           boost::asio::ip::tcp::socket socket) {
    if (state.tls) {
        return std::make_shared<LoopbackStreamConnection<LoopbackTlsWs>>(state, std::move(socket));
    }
    return std::make_shared<LoopbackStreamConnection<LoopbackPlainWs>>(state, std::move(socket));
}

}  // namespace BrixelTest
