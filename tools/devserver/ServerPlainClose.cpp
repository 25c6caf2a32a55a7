// The ending and the silence of a cleartext WebSocket connection.
#include "devserver/ServerConnectionClose.ipp"

namespace DevServer::detail {

template void WsConnection<PlainStream>::Drop();
template void WsConnection<PlainStream>::Silence(int seconds);
template void WsConnection<PlainStream>::Close(std::uint16_t code);
template void WsConnection<PlainStream>::CloseNow(std::uint16_t code);
template void WsConnection<PlainStream>::Gone();

}  // namespace DevServer::detail
