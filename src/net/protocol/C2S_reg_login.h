#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/CryptInfo.h"
#include "net/protocol/GameSettingsReqInfo.h"
#include "net/protocol/Info.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_reg_login_data {
    std::optional<std::string> pg;
    int32_t ver_code = 0;
    std::shared_ptr<Info> info;
    std::shared_ptr<CryptInfo> crypt_info;
    std::optional<std::vector<std::string>> network_config;
    std::optional<std::string> conf_hash;
    bool d = true;
    bool relogin = false;
    bool game_settings = false;
    std::shared_ptr<GameSettingsReqInfo> game_settings_info;
    std::optional<std::vector<std::string>> extra_fields;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_reg_login_data, pg),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, ver_code),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, info),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, crypt_info),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, network_config),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, conf_hash),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, d),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, relogin),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, game_settings),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, game_settings_info),
        BRIXEL_JSON_FIELD(C2S_reg_login_data, extra_fields),
    };
};

// The login request, sent once per opened connection before login.
struct C2S_reg_login : QuorelCore::C2SJsonProto<C2S_reg_login_data> {
    C2S_reg_login() : C2SJsonProto("C2S_reg_login") {}
};

}  // namespace ProjectApp::Protocol
