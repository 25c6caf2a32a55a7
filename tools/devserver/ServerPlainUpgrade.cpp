// The upgrade of a cleartext connection to WebSocket.
#include "devserver/ServerConnectionUpgrade.ipp"

namespace DevServer::detail {

template void StartWebSocket<PlainStream>(Server::Impl& server, PlainStream&& stream, bool secure,
                                          Request request);

}  // namespace DevServer::detail
