#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_daily_check_in_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// The daily check-in.
struct C2S_daily_check_in : QuorelCore::C2SJsonProto<C2S_daily_check_in_data> {
    C2S_daily_check_in() : C2SJsonProto("C2S_daily_check_in") {}
};

}  // namespace ProjectApp::Protocol
