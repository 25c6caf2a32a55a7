// The first request of a TLS connection.
#include "devserver/ServerConnectionRequest.ipp"

namespace DevServer::detail {

template void HttpConnection<TlsStream>::Start();

}  // namespace DevServer::detail
