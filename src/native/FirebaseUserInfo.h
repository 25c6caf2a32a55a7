#pragma once

#include <string>

#include "util/json/JsonFields.h"

namespace QuorelCore::Data {

// The result of a Facebook or Google sign-in, as the host reports it.
struct FirebaseUserInfo {
    bool isSuccess = false;
    // "facebook" or "google".
    std::string type;
    std::string id;
    std::string nick;
    std::string icon;
    std::string sex;
    std::string mobile;
    std::string email;
    std::string firebase_token;

    static constexpr auto JsonFields = FieldList{
        BRIXEL_JSON_FIELD(FirebaseUserInfo, isSuccess),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, type),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, id),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, nick),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, icon),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, sex),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, mobile),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, email),
        BRIXEL_JSON_FIELD(FirebaseUserInfo, firebase_token),
    };
};

}  // namespace QuorelCore::Data
