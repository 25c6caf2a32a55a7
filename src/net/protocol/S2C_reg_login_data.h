#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/GameData.h"
#include "data/player/Preferences.h"
#include "net/protocol/S2C_info.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The data of the login reply, as far as the player's state reads it: the
// balances, the two server documents (either may be null) and the server's
// clock and login-day count. The login flow adds the rest of the reply.
struct S2C_reg_login_data {
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Data::Preferences> preferences;
    std::shared_ptr<Data::GameData> game_data;
    // Server time in seconds.
    int32_t now = 0;
    // The server's count of days with a login.
    int32_t login_days = 0;
    // The player's own invitation code.
    std::string invite_code;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_reg_login_data, basic),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, preferences),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, game_data),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, now),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, login_days),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, invite_code),
    };
};

}  // namespace ProjectApp::Protocol
