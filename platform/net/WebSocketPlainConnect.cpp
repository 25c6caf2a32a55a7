// The connecting part of the plain ("ws://") session.
#include "net/WebSocketSessionConnect.ipp"

namespace Net::detail {

template void WebSocketSession<false>::Begin();

}  // namespace Net::detail
