#pragma once

#include <memory>

#include "net/protocol/C2SJsonProto.h"

namespace ProjectApp::Protocol {

// A heartbeat; it carries no payload and goes out as "data":null.
struct C2S_heartbeat : QuorelCore::C2SJsonProto<std::shared_ptr<C2S_heartbeat>> {
    C2S_heartbeat() : C2SJsonProto("C2S_heartbeat") {}
};

}  // namespace ProjectApp::Protocol
