/*
 * Answers an opened free chest with a FreeChest record from Basic.h.
 */
#pragma once

#include <memory>

#include "net/protocol/Basic.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_free_chest_data {
    // Spelled as one word, unlike free_chest in the message name; the listed name has to match the
    // JSON key.
    std::shared_ptr<FreeChest> freechest;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_free_chest_data, freechest),
    };
};

// The answer to an opened free chest.
struct S2C_free_chest : QuorelCore::S2CJsonProto<S2C_free_chest_data> {
    S2C_free_chest() { type = "S2C_free_chest"; }
};

}  // namespace ProjectApp::Protocol
