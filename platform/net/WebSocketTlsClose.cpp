// The close frame of the TLS ("wss://") session.
#include "net/WebSocketSessionClose.ipp"

namespace Net::detail {

template void WebSocketSession<true>::WriteClose(Frame& frame);

}  // namespace Net::detail
