#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_redeem_cash : QuorelCore::BaseS2CJsonProto {
    S2C_redeem_cash() { type = "S2C_redeem_cash"; }
};

}  // namespace ProjectApp::Protocol
