#pragma once

#include <cstdint>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_credit2USD_data {
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_credit2USD_data, credit),
    };
};

// Converts coins to cash.
struct C2S_credit2USD : QuorelCore::C2SJsonProto<C2S_credit2USD_data> {
    C2S_credit2USD() : C2SJsonProto("C2S_credit2USD") {}
};

}  // namespace ProjectApp::Protocol
