#pragma once

#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The app-update offer of a login reply. Only `must` is read by the client;
// the update screen hands the whole record on, as its JSON text, to the native update call.
struct Update {
    // True: the forced-update screen, and the login goes no further.
    bool must = false;
    std::optional<std::string> ver = "";
    std::optional<std::string> pg = "";
    std::optional<std::string> log = "";
    std::optional<std::string> url;
    std::optional<std::string> md5;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Update, must), BRIXEL_JSON_FIELD(Update, ver),
        BRIXEL_JSON_FIELD(Update, pg),   BRIXEL_JSON_FIELD(Update, log),
        BRIXEL_JSON_FIELD(Update, url),  BRIXEL_JSON_FIELD(Update, md5),
    };
};

}  // namespace ProjectApp::Protocol
