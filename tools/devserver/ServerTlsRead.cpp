// The reading part of a TLS WebSocket connection.
#include "devserver/ServerConnectionRead.ipp"

namespace DevServer::detail {

template void WsConnection<TlsStream>::Read();

}  // namespace DevServer::detail
