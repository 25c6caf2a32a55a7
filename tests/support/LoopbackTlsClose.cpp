// The close of a TLS peer connection.
#include "support/LoopbackConnectionClose.ipp"

namespace BrixelTest {

template void LoopbackStreamConnection<LoopbackTlsWs>::Close(std::uint16_t code,
                                                             std::string reason);
template void LoopbackStreamConnection<LoopbackTlsWs>::CloseAndStall(std::uint16_t code,
                                                                     std::string reason);

}  // namespace BrixelTest
