// The first request of a cleartext connection.
#include "devserver/ServerConnectionRequest.ipp"

namespace DevServer::detail {

template void HttpConnection<PlainStream>::Start();

}  // namespace DevServer::detail
