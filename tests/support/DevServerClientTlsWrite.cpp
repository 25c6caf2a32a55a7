// The writing of a TLS client socket.
#include "support/DevServerSocketWrite.ipp"

namespace BrixelTest {

template void DevServerSocketOf<DevServerTlsWs>::StartWrite(bool text, const void* data,
                                                            std::size_t size, DevServerDone done);
template void DevServerSocketOf<DevServerTlsWs>::StartPing(DevServerDone done);

}  // namespace BrixelTest
