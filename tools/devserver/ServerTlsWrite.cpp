// The writing part of a TLS WebSocket connection.
#include "devserver/ServerConnectionWrite.ipp"

namespace DevServer::detail {

template void WsConnection<TlsStream>::Send(const std::string& json);
template void WsConnection<TlsStream>::Write();

}  // namespace DevServer::detail
