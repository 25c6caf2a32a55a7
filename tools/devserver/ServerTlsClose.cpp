// The ending and the silence of a TLS WebSocket connection.
#include "devserver/ServerConnectionClose.ipp"

namespace DevServer::detail {

template void WsConnection<TlsStream>::Drop();
template void WsConnection<TlsStream>::Silence(int seconds);
template void WsConnection<TlsStream>::Close(std::uint16_t code);
template void WsConnection<TlsStream>::CloseNow(std::uint16_t code);
template void WsConnection<TlsStream>::Gone();

}  // namespace DevServer::detail
