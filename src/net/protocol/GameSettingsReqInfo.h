#pragma once

#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// Which game configuration the login request holds; zip asks for it as Base64 zlib text.
struct GameSettingsReqInfo {
    std::optional<std::string> hash;
    bool zip = false;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GameSettingsReqInfo, hash),
        BRIXEL_JSON_FIELD(GameSettingsReqInfo, zip),
    };
};

}  // namespace ProjectApp::Protocol
