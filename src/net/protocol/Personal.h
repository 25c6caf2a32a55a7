/*
 * Holds the player's profile as a flat JSON record of optional texts and two integers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The player's profile; invited is non-zero once an inviter's code was entered.
struct Personal {
    std::optional<std::string> mobile = "";
    int32_t invited = 0;
    // The only text here that starts as null. The others hold a value from the start, so
    // has_value() is true for them until something sets them to null, and it does not show that
    // the server sent one.
    std::optional<std::string> firebase_token;
    int32_t redeem_cnt = 0;
    std::optional<std::string> sex = "";
    std::optional<std::string> nick = "";
    std::optional<std::string> redeem_email = "";
    std::optional<std::string> email = "";
    std::optional<std::string> icon = "";

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Personal, mobile),
        BRIXEL_JSON_FIELD(Personal, invited),
        BRIXEL_JSON_FIELD(Personal, firebase_token),
        BRIXEL_JSON_FIELD(Personal, redeem_cnt),
        BRIXEL_JSON_FIELD(Personal, sex),
        BRIXEL_JSON_FIELD(Personal, nick),
        BRIXEL_JSON_FIELD(Personal, redeem_email),
        BRIXEL_JSON_FIELD(Personal, email),
        BRIXEL_JSON_FIELD(Personal, icon),
    };
};

}  // namespace ProjectApp::Protocol
