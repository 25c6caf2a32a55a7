#pragma once

#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/Personal.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_set_personal_data {
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    std::optional<std::string> sex;
    std::optional<std::string> mobile;
    std::optional<std::string> email;
    std::optional<std::string> firebase_token;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_set_personal_data, nick),
        BRIXEL_JSON_FIELD(C2S_set_personal_data, icon),
        BRIXEL_JSON_FIELD(C2S_set_personal_data, sex),
        BRIXEL_JSON_FIELD(C2S_set_personal_data, mobile),
        BRIXEL_JSON_FIELD(C2S_set_personal_data, email),
        BRIXEL_JSON_FIELD(C2S_set_personal_data, firebase_token),
    };
};

// Stores the player's profile on the server.
struct C2S_set_personal : QuorelCore::C2SJsonProto<C2S_set_personal_data> {
    C2S_set_personal() : C2SJsonProto("C2S_set_personal") {}

    // Copies the profile's six sent fields into the payload.
    void SetData(const Personal& personal) {
        data.nick = personal.nick;
        data.icon = personal.icon;
        data.sex = personal.sex;
        data.mobile = personal.mobile;
        data.email = personal.email;
        data.firebase_token = personal.firebase_token;
    }
};

}  // namespace ProjectApp::Protocol
