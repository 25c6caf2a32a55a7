#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/GameData.h"
#include "data/player/Preferences.h"
#include "net/protocol/Conf.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/Update.h"
#include "util/json/JsonApart.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The game configuration carried in the login reply: its name key and
// the Base64 text of its zlib-compressed JSON.
struct GameSettingsInfo {
    std::optional<std::string> hash;
    std::optional<std::string> zip;
    int32_t cur_ver = 0;
    int32_t latest_ver = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GameSettingsInfo, hash),
        BRIXEL_JSON_FIELD(GameSettingsInfo, zip),
        BRIXEL_JSON_FIELD(GameSettingsInfo, cur_ver),
        BRIXEL_JSON_FIELD(GameSettingsInfo, latest_ver),
    };
};

// The daily sign-in settings of the login reply; not read.
struct DailySignInConf {
    std::shared_ptr<std::vector<int32_t>> credits;
    int32_t days = 0;
    std::shared_ptr<std::vector<int32_t>> extra_days;
    std::shared_ptr<std::vector<int32_t>> extra_gots;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(DailySignInConf, credits),
        BRIXEL_JSON_FIELD(DailySignInConf, days),
        BRIXEL_JSON_FIELD(DailySignInConf, extra_days),
        BRIXEL_JSON_FIELD(DailySignInConf, extra_gots),
    };
};

// The data of the login reply, kept whole until the next login. Times
// are whole seconds on the server clock.
struct S2C_reg_login_data {
    std::optional<std::string> type = "";
    int32_t invite_count = 0;
    // Seconds to wait before logging in again, when asked to.
    double must_delay = 0.0;
    std::optional<std::string> uid;
    int32_t login_cnt = 0;
    // The server's count of days with a login, 1 on the first day.
    int32_t login_days = 0;
    std::optional<std::string> ip_country = "";
    std::optional<std::string> country = "";
    std::optional<std::string> rc;
    std::optional<std::string> rating_ui;
    // Null when no update is offered.
    std::shared_ptr<Update> update;
    std::optional<std::string> ui;
    std::optional<std::string> unlock_game;
    bool b = false;
    // The player's own invitation code.
    std::optional<std::string> invite_code;
    // Server time at login.
    int64_t now = 0;
    int64_t reg_time = 0;
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Personal> personal;
    // Null for a new player: a default document is used.
    std::shared_ptr<Data::Preferences> preferences;
    std::shared_ptr<Data::GameData> game_data;
    // Coins per US dollar.
    double gifts_credit_exchange_rate = 0.0;
    double tz = 0.0;
    bool need_app_list = false;
    std::shared_ptr<InviteWakeup> invite_wakeup;
    std::optional<std::string> conf_hash;
    std::shared_ptr<Conf> conf;
    // Where the game configuration is downloaded without secure sockets.
    std::optional<std::string> game_settings_url;
    // The game configuration itself, over secure sockets.
    std::shared_ptr<GameSettingsInfo> game_settings_info;
    // The info parts the login request asked for.
    std::shared_ptr<S2C_info_data> extra_fields;
    std::shared_ptr<DailySignInConf> daily_sign_in;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_reg_login_data, type),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, invite_count),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, must_delay),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, uid),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, login_cnt),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, login_days),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, ip_country),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, country),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, rc),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, rating_ui),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, update),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, ui),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, unlock_game),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, b),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, invite_code),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, now),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, reg_time),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, basic),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, personal),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, preferences),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, game_data),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, gifts_credit_exchange_rate),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, tz),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, need_app_list),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, invite_wakeup),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, conf_hash),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, conf),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, game_settings_url),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, game_settings_info),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, extra_fields),
        BRIXEL_JSON_FIELD(S2C_reg_login_data, daily_sign_in),
    };
};

BRIXEL_JSON_APART(S2C_reg_login_data);

}  // namespace ProjectApp::Protocol
