// The WebSocket accept of a plain peer connection.
#include "support/LoopbackConnectionAccept.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackPlainWs>::Accept();

}  // namespace BrixelTest
