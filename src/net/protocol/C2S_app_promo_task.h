#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_app_promo_task_data {
    std::optional<std::string> name;
    int32_t action = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_app_promo_task_data, name),
        BRIXEL_JSON_FIELD(C2S_app_promo_task_data, action),
    };
};

// Reports a promotion task started (1) or finished (2).
struct C2S_app_promo_task : QuorelCore::C2SJsonProto<C2S_app_promo_task_data> {
    C2S_app_promo_task() : C2SJsonProto("C2S_app_promo_task") {}
};

}  // namespace ProjectApp::Protocol
