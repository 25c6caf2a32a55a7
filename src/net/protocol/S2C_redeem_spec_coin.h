#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_redeem_spec_coin_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a cash payout.
struct S2C_redeem_spec_coin : QuorelCore::S2CJsonProto<S2C_redeem_spec_coin_data> {
    S2C_redeem_spec_coin() { type = "S2C_redeem_spec_coin"; }
};

}  // namespace ProjectApp::Protocol
