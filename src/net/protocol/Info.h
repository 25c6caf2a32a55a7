/*
 * Gathers optional texts and plain integers into one flat JSON record; filling it in is left to
 * the caller.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// Device and app facts of the login request.
struct Info {
    std::optional<std::string> pg;
    std::optional<std::string> ver;
    // The integers have no null state: one that was never set reads as 0, just like a real 0,
    // while an unset text is null.
    int32_t ver_code = 0;
    int32_t sdk_int = 0;
    std::optional<std::string> lang;
    std::optional<std::string> dev_fac;
    std::optional<std::string> dev_model;
    std::optional<std::string> network;
    std::optional<std::string> resolution;
    std::optional<std::string> channel;
    int32_t root = 0;
    std::optional<std::string> imsi;
    int32_t tz = 0;
    std::optional<std::string> os_ver;

    // A new member needs its own entry here, or code that goes through JsonFields will not see it.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Info, pg),         BRIXEL_JSON_FIELD(Info, ver),
        BRIXEL_JSON_FIELD(Info, ver_code),   BRIXEL_JSON_FIELD(Info, sdk_int),
        BRIXEL_JSON_FIELD(Info, lang),       BRIXEL_JSON_FIELD(Info, dev_fac),
        BRIXEL_JSON_FIELD(Info, dev_model),  BRIXEL_JSON_FIELD(Info, network),
        BRIXEL_JSON_FIELD(Info, resolution), BRIXEL_JSON_FIELD(Info, channel),
        BRIXEL_JSON_FIELD(Info, root),       BRIXEL_JSON_FIELD(Info, imsi),
        BRIXEL_JSON_FIELD(Info, tz),         BRIXEL_JSON_FIELD(Info, os_ver),
    };
};

}  // namespace ProjectApp::Protocol
