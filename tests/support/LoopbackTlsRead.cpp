// The reading of a TLS peer connection.
#include "support/LoopbackConnectionRead.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackTlsWs>::Read();

}  // namespace BrixelTest
