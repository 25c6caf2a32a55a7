/*
 * Tells the client that one promotion task has changed, with the payload reached through the data
 * pointer of S2CJsonProto.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct S2C_app_promo_task_data {
    int32_t state = 0;
    // The task's key. Empty optional and empty string are different values, so test has_value
    // before looking a task up.
    std::optional<std::string> name;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_app_promo_task_data, state),
        BRIXEL_JSON_FIELD(S2C_app_promo_task_data, name),
    };
};

// A promotion task's new state, by its key.
struct S2C_app_promo_task : QuorelCore::S2CJsonProto<S2C_app_promo_task_data> {
    S2C_app_promo_task() { type = "S2C_app_promo_task"; }
};

}  // namespace ProjectApp::Protocol
