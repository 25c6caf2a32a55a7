// The reading part of the plain ("ws://") session.
#include "net/WebSocketSessionRead.ipp"

namespace Net::detail {

template void WebSocketSession<false>::ReadNext();
template void WebSocketSession<false>::EndWithPeerReason();

}  // namespace Net::detail
