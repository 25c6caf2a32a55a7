// The writing of a plain peer connection.
#include "support/LoopbackConnectionWrite.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackPlainWs>::Queue(LoopbackPeer::Message message);

}  // namespace BrixelTest
