// The answer to a TLS request that is no upgrade.
#include "devserver/ServerConnectionGet.ipp"

namespace DevServer::detail {

template void HttpConnection<TlsStream>::Respond();

}  // namespace DevServer::detail
