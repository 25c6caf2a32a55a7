#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_credit2USD : QuorelCore::BaseS2CJsonProto {
    S2C_credit2USD() { type = "S2C_credit2USD"; }
};

}  // namespace ProjectApp::Protocol
