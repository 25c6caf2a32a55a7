// The life of the plain ("ws://") session, and where it is made.
#include "net/WebSocketSessionLife.ipp"

namespace Net::detail {

// The other units of this session see only the declarations in the header, so the bodies they call
// are emitted here; without these lines their calls to ArmPing, Fail or Finish would not link.
template void WebSocketSession<false>::ArmPing();
template void WebSocketSession<false>::WritePing();
template void WebSocketSession<false>::ArmSilence(Clock::duration delay);
template void WebSocketSession<false>::Fail(const std::string& reason);
template void WebSocketSession<false>::End(std::uint16_t code, const std::string& reason);
template void WebSocketSession<false>::Finish();

// The session is made with make_shared because Self() relies on shared_from_this. This function
// only builds it and does not call Begin.
std::shared_ptr<WebSocketCore> MakePlainWebSocketSession(NetUrl url, WebSocketOptions options,
                                                         std::weak_ptr<WebSocketSink> sink) {
    return std::make_shared<WebSocketSession<false>>(std::move(url), std::move(options),
                                                     std::move(sink));
}

}  // namespace Net::detail
