#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_adwords_data {
    std::optional<std::string> referrer;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_adwords_data, referrer),
    };
};

// Reports the install referrer.
struct C2S_adwords : QuorelCore::C2SJsonProto<C2S_adwords_data> {
    C2S_adwords() : C2SJsonProto("C2S_adwords") {}
};

}  // namespace ProjectApp::Protocol
