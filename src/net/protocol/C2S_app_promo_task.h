#pragma once

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// Names itself; its payload comes with the message catalogue.
struct C2S_app_promo_task : QuorelCore::BaseC2SJsonProto {
    C2S_app_promo_task() : BaseC2SJsonProto("C2S_app_promo_task") {}
};

}  // namespace ProjectApp::Protocol
