// The reading part of a cleartext WebSocket connection.
#include "devserver/ServerConnectionRead.ipp"

namespace DevServer::detail {

template void WsConnection<PlainStream>::Read();

}  // namespace DevServer::detail
