// The upgrade of the plain ("ws://") session.
#include "net/WebSocketSessionUpgrade.ipp"

namespace Net::detail {

template void WebSocketSession<false>::Upgrade();

}  // namespace Net::detail
