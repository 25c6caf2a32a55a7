// The close frame of the plain ("ws://") session.
#include "net/WebSocketSessionClose.ipp"

namespace Net::detail {

template void WebSocketSession<false>::WriteClose(Frame& frame);
template void WebSocketSession<false>::OnPeerClosing();
template void WebSocketSession<false>::ArmCloseBound();

}  // namespace Net::detail
