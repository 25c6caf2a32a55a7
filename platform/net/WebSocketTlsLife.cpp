// The life of the TLS ("wss://") session, and where it is made.
#include "net/WebSocketSessionLife.ipp"

namespace Net::detail {

// These are the TLS bodies of the same members, a separate set of symbols from the plain ones; an
// instantiation added for one stream kind does not serve the other.
template void WebSocketSession<true>::ArmPing();
template void WebSocketSession<true>::WritePing();
template void WebSocketSession<true>::ArmSilence(Clock::duration delay);
template void WebSocketSession<true>::Fail(const std::string& reason);
template void WebSocketSession<true>::End(std::uint16_t code, const std::string& reason);
template void WebSocketSession<true>::Finish();

// Callers get only the WebSocketCore base, so they need none of the Beast templates. The sink is
// passed as a weak pointer, which by itself does not keep it alive.
std::shared_ptr<WebSocketCore> MakeTlsWebSocketSession(NetUrl url, WebSocketOptions options,
                                                       std::weak_ptr<WebSocketSink> sink) {
    return std::make_shared<WebSocketSession<true>>(std::move(url), std::move(options),
                                                    std::move(sink));
}

}  // namespace Net::detail
