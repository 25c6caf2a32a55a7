// The close of a plain peer connection.
#include "support/LoopbackConnectionClose.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackPlainWs>::Close(std::uint16_t code,
                                                               std::string reason);
template void LoopbackStreamConnection<LoopbackPlainWs>::CloseAndStall(std::uint16_t code,
                                                                       std::string reason);

}  // namespace BrixelTest
