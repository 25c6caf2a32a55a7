// The writing of a TLS peer connection.
#include "support/LoopbackConnectionWrite.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackTlsWs>::Queue(LoopbackPeer::Message message);

}  // namespace BrixelTest
