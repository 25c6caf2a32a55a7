// The reading of a plain peer connection.
#include "support/LoopbackConnectionRead.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackPlainWs>::Read();

}  // namespace BrixelTest
