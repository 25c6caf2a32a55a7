#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_redeem_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a gift-card redeem.
struct S2C_redeem : QuorelCore::S2CJsonProto<S2C_redeem_data> {
    S2C_redeem() { type = "S2C_redeem"; }
};

}  // namespace ProjectApp::Protocol
