/*
 * Delivers a player's preferences, using the Data::Preferences type itself as the payload's
 * content.
 */
#pragma once

#include <memory>

#include "data/player/Preferences.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_get_preference_data {
    // No separate wire copy of the type exists here, so changing the fields of Data::Preferences
    // can change what this message reads.
    std::shared_ptr<Data::Preferences> preferences;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_get_preference_data, preferences),
    };
};

// A player's preferences.
struct S2C_get_preference : QuorelCore::S2CJsonProto<S2C_get_preference_data> {
    S2C_get_preference() { type = "S2C_get_preference"; }
};

}  // namespace ProjectApp::Protocol
