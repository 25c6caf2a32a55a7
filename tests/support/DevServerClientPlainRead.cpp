// The reading of a cleartext client socket.
#include "support/DevServerSocketRead.ipp"

namespace BrixelTest {

template void DevServerSocketOf<DevServerPlainWs>::StartRead(DevServerDone done);
template std::string DevServerSocketOf<DevServerPlainWs>::TakeMessage();

}  // namespace BrixelTest
