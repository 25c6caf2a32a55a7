// The upgrade of the TLS ("wss://") session.
#include "net/WebSocketSessionUpgrade.ipp"

namespace Net::detail {

template void WebSocketSession<true>::Upgrade();

}  // namespace Net::detail
