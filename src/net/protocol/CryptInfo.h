/*
 * Groups six optional texts into one flat JSON record, with no logic of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The identifiers of the login request.
struct CryptInfo {
    // Null until filled in, as are the others, so a missing identifier can be told from an empty
    // one.
    std::optional<std::string> aid;
    std::optional<std::string> rc;
    std::optional<std::string> umid;
    std::optional<std::string> idfa;
    std::optional<std::string> hash;
    std::optional<std::string> uid;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(CryptInfo, aid),  BRIXEL_JSON_FIELD(CryptInfo, rc),
        BRIXEL_JSON_FIELD(CryptInfo, umid), BRIXEL_JSON_FIELD(CryptInfo, idfa),
        BRIXEL_JSON_FIELD(CryptInfo, hash), BRIXEL_JSON_FIELD(CryptInfo, uid),
    };
};

}  // namespace ProjectApp::Protocol
