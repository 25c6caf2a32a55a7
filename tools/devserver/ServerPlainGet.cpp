// The answer to a cleartext request that is no upgrade.
#include "devserver/ServerConnectionGet.ipp"

namespace DevServer::detail {

template void HttpConnection<PlainStream>::Respond();

}  // namespace DevServer::detail
