#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "data/config/JsonCodec.h"
#include "net/protocol/S2CJsonProto.h"

namespace ProjectApp::Protocol {

struct S2C_update_credit_data {
    int32_t credit = 0;

    static constexpr auto JsonFields =
        std::tuple{BRIXEL_JSON_FIELD(S2C_update_credit_data, credit)};
};

// The coin balance after a change.
struct S2C_update_credit : QuorelCore::S2CJsonProto {
    std::shared_ptr<S2C_update_credit_data> data;

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(S2C_update_credit, type),
        BRIXEL_JSON_FIELD(S2C_update_credit, err),
        BRIXEL_JSON_FIELD(S2C_update_credit, data),
    };
};

}  // namespace ProjectApp::Protocol
