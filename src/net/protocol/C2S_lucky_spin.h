#pragma once

#include <cstdint>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_lucky_spin_data {
    int32_t tutorial = 0;
    bool award = true;
    bool super_spin = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_lucky_spin_data, tutorial),
        BRIXEL_JSON_FIELD(C2S_lucky_spin_data, award),
        BRIXEL_JSON_FIELD(C2S_lucky_spin_data, super_spin),
    };
};

// A lucky spin.
struct C2S_lucky_spin : QuorelCore::C2SJsonProto<C2S_lucky_spin_data> {
    C2S_lucky_spin() : C2SJsonProto("C2S_lucky_spin") {}
};

}  // namespace ProjectApp::Protocol
