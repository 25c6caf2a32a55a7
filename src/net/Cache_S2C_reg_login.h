/*
 * Holds the login reply in the form that is written to the device and read back when there is no
 * connection. The outer struct carries the envelope texts and points to the data struct, and each
 * has a JsonFields list that names its members to the JSON code. Because the stored text is read
 * back as an S2C_reg_login, member names and types have to stay in step with that type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/protocol/Update.h"
#include "util/json/JsonFields.h"

namespace ProjectApp {

// The login reply's data as the device keeps it for an offline login: the reply's fields of the
// same names, without the player documents, the sign-in settings and the counts the client does
// not read. b, conf_hash, conf and the game settings are kept at their defaults.
struct Cache_S2C_reg_login_data {
    double must_delay = 0.0;
    std::optional<std::string> uid;
    int32_t login_cnt = 0;
    int32_t login_days = 0;
    // This and country start as empty text, while the other optional texts start as none. A
    // has_value test therefore succeeds here even when nothing was filled in.
    std::optional<std::string> ip_country = "";
    std::optional<std::string> country = "";
    std::optional<std::string> rc;
    std::optional<std::string> rating_ui;
    // Null until filled, like the other shared objects below, so test it before following it.
    // Copying the struct shares these objects instead of cloning them: a change made through one
    // copy shows in the other.
    std::shared_ptr<Protocol::Update> update;
    std::optional<std::string> ui;
    std::optional<std::string> unlock_game;
    bool b = false;
    std::optional<std::string> invite_code;
    int64_t now = 0;
    int64_t reg_time = 0;
    std::shared_ptr<Protocol::Basic> basic;
    std::shared_ptr<Protocol::Personal> personal;
    double gifts_credit_exchange_rate = 0.0;
    double tz = 0.0;
    bool need_app_list = false;
    std::shared_ptr<Protocol::InviteWakeup> invite_wakeup;
    std::optional<std::string> conf_hash;
    // Its default is null, not an empty Conf, so code that takes the configuration from a cached
    // reply has to cope with having none.
    std::shared_ptr<Protocol::Conf> conf;
    std::optional<std::string> game_settings_url;
    std::shared_ptr<Protocol::GameSettingsInfo> game_settings_info;
    std::shared_ptr<Protocol::S2C_info_data> extra_fields;

    // Lists the members in the order they are declared. A member added above needs its own entry
    // here as well, since the list does not pick up members by itself.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, must_delay),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, uid),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, login_cnt),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, login_days),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, ip_country),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, country),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, rc),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, rating_ui),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, update),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, ui),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, unlock_game),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, b),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, invite_code),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, now),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, reg_time),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, basic),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, personal),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, gifts_credit_exchange_rate),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, tz),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, need_app_list),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, invite_wakeup),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, conf_hash),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, conf),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, game_settings_url),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, game_settings_info),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login_data, extra_fields),
    };
};

// The cached login reply: the envelope's texts and the data above. It is read back as an
// S2C_reg_login, whose members it mirrors.
struct Cache_S2C_reg_login {
    std::optional<std::string> type;
    std::optional<std::string> err;
    std::optional<std::string> json;
    // Null by default, so an envelope can exist without data; check it before reading any login
    // field.
    std::shared_ptr<Cache_S2C_reg_login_data> data;

    // The data entry leads to the nested struct, whose own JsonFields list covers the fields
    // inside it.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login, type),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login, err),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login, json),
        BRIXEL_JSON_FIELD(Cache_S2C_reg_login, data),
    };
};

}  // namespace ProjectApp
