#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_invite_wakeup_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Wakes up invited friends.
struct C2S_invite_wakeup : QuorelCore::C2SJsonProto<C2S_invite_wakeup_data> {
    C2S_invite_wakeup() : C2SJsonProto("C2S_invite_wakeup") {}
};

}  // namespace ProjectApp::Protocol
