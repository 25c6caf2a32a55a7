/*
 * Carries the friends a player has invited to the PayPal trial, as a status text and a list. Each
 * list element describes one friend and how long they were validly online.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// An invited friend of the PayPal trial.
struct FriendInfo {
    // Optional like icon and nick, so a friend without one still makes a valid element; code that
    // matches friends by uid must check it first.
    std::optional<std::string> uid;
    // Seconds of valid online time.
    int32_t valid_online_time = 0;
    std::optional<std::string> icon;
    std::optional<std::string> nick;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(FriendInfo, uid),
        BRIXEL_JSON_FIELD(FriendInfo, valid_online_time),
        BRIXEL_JSON_FIELD(FriendInfo, icon),
        BRIXEL_JSON_FIELD(FriendInfo, nick),
    };
};

struct S2C_friends_info_data {
    std::optional<std::string> status;
    // Null and empty differ: null is no list at all, an empty vector is a list without friends.
    std::shared_ptr<std::vector<FriendInfo>> result;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_friends_info_data, status),
        BRIXEL_JSON_FIELD(S2C_friends_info_data, result),
    };
};

// The invited friends of the PayPal trial.
struct S2C_friends_info : QuorelCore::S2CJsonProto<S2C_friends_info_data> {
    S2C_friends_info() { type = "S2C_friends_info"; }
};

}  // namespace ProjectApp::Protocol
