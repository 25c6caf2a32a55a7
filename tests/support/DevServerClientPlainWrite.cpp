// The writing of a cleartext client socket.
#include "support/DevServerSocketWrite.ipp"

namespace BrixelTest {

template void DevServerSocketOf<DevServerPlainWs>::StartWrite(bool text, const void* data,
                                                              std::size_t size, DevServerDone done);
template void DevServerSocketOf<DevServerPlainWs>::StartPing(DevServerDone done);

}  // namespace BrixelTest
