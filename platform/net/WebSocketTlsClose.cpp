// The close frame of the TLS ("wss://") session.
#include "net/WebSocketSessionClose.ipp"

namespace Net::detail {

template void WebSocketSession<true>::WriteClose(Frame& frame);
template void WebSocketSession<true>::OnPeerClosing();
template void WebSocketSession<true>::ArmCloseBound();

}  // namespace Net::detail
