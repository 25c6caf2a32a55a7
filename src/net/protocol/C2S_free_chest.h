#pragma once

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_free_chest_data {
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// Opens the free chest.
struct C2S_free_chest : QuorelCore::C2SJsonProto<C2S_free_chest_data> {
    C2S_free_chest() : C2SJsonProto("C2S_free_chest") {}
};

}  // namespace ProjectApp::Protocol
