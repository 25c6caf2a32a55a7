// The upgrade of a TLS connection to WebSocket.
#include "devserver/ServerConnectionUpgrade.ipp"

namespace DevServer::detail {

template void StartWebSocket<TlsStream>(Server::Impl& server, TlsStream&& stream, bool secure,
                                        Request request);

}  // namespace DevServer::detail
