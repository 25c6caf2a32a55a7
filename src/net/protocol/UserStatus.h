#pragma once

#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One session status: its key and its value as text.
struct UserStatus {
    std::optional<std::string> name;
    std::optional<std::string> value;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(UserStatus, name),
        BRIXEL_JSON_FIELD(UserStatus, value),
    };
};

}  // namespace ProjectApp::Protocol
