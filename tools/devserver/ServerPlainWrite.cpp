// The writing part of a cleartext WebSocket connection.
#include "devserver/ServerConnectionWrite.ipp"

namespace DevServer::detail {

template void WsConnection<PlainStream>::Send(const std::string& json);
template void WsConnection<PlainStream>::Write();

}  // namespace DevServer::detail
