// The connecting part of the TLS ("wss://") session.
#include "net/WebSocketSessionConnect.ipp"

namespace Net::detail {

template void WebSocketSession<true>::Begin();

}  // namespace Net::detail
