#pragma once

#include "net/protocol/BaseS2CJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct S2C_app_promo_task : QuorelCore::BaseS2CJsonProto {
    S2C_app_promo_task() { type = "S2C_app_promo_task"; }
};

}  // namespace ProjectApp::Protocol
