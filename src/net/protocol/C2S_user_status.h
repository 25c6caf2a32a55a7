#pragma once

#include <optional>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/UserStatus.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_user_status_data {
    std::optional<std::vector<UserStatus>> status = std::vector<UserStatus>{};

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_user_status_data, status),
    };
};

// Session statistics: status values.
struct C2S_user_status : QuorelCore::C2SJsonProto<C2S_user_status_data> {
    C2S_user_status() : C2SJsonProto("C2S_user_status") {}
};

}  // namespace ProjectApp::Protocol
