// The reading part of the TLS ("wss://") session.
#include "net/WebSocketSessionRead.ipp"

namespace Net::detail {

template void WebSocketSession<true>::ReadNext();
template void WebSocketSession<true>::EndWithPeerReason();

}  // namespace Net::detail
