#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_redeem_cash_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The answer to a cash redeem.
struct S2C_redeem_cash : QuorelCore::S2CJsonProto<S2C_redeem_cash_data> {
    S2C_redeem_cash() { type = "S2C_redeem_cash"; }
};

}  // namespace ProjectApp::Protocol
