// The reading of a TLS client socket.
#include "support/DevServerSocketRead.ipp"

namespace BrixelTest {

template void DevServerSocketOf<DevServerTlsWs>::StartRead(DevServerDone done);
template std::string DevServerSocketOf<DevServerTlsWs>::TakeMessage();

}  // namespace BrixelTest
