#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_daily_sign_in_data {
    bool close = false;
    bool extra = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_daily_sign_in_data, close),
        BRIXEL_JSON_FIELD(C2S_daily_sign_in_data, extra),
    };
};

// The daily sign-in.
struct C2S_daily_sign_in : QuorelCore::C2SJsonProto<C2S_daily_sign_in_data> {
    C2S_daily_sign_in() : C2SJsonProto("C2S_daily_sign_in") {}
};

}  // namespace ProjectApp::Protocol
