// The WebSocket accept of a TLS peer connection.
#include "support/LoopbackConnectionAccept.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackTlsWs>::Accept();

}  // namespace BrixelTest
