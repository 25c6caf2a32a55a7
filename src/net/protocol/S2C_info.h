#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The e-wallet balances of the user info (the member SPEC_COIN of Basic).
struct SpecCoin {
    float PP = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(SpecCoin, PP)};
};

// A product the player owns, as the server reports it.
struct IAPItem {
    std::string platform;
    std::string id;
    std::string name;
    int32_t count = 0;
    int32_t start_time = 0;
    int32_t expire_time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(IAPItem, platform),   BRIXEL_JSON_FIELD(IAPItem, id),
        BRIXEL_JSON_FIELD(IAPItem, name),       BRIXEL_JSON_FIELD(IAPItem, count),
        BRIXEL_JSON_FIELD(IAPItem, start_time), BRIXEL_JSON_FIELD(IAPItem, expire_time),
    };
};

// The balances and switches of the user info.
struct Basic {
    double USD = 0.0;
    int32_t credit = 0;
    SpecCoin SPEC_COIN;
    // Whether rewards may be cash.
    bool gifts_switch = false;
    // The products the player owns; may be null.
    std::shared_ptr<std::vector<IAPItem>> IAP_items;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Basic, USD),       BRIXEL_JSON_FIELD(Basic, credit),
        BRIXEL_JSON_FIELD(Basic, SPEC_COIN), BRIXEL_JSON_FIELD(Basic, gifts_switch),
        BRIXEL_JSON_FIELD(Basic, IAP_items),
    };
};

// The contact details the player has set; null or empty while unset.
struct Personal {
    std::optional<std::string> email;
    std::optional<std::string> mobile;
    // Non-zero once the player has entered an inviter's code.
    int32_t invited = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Personal, email),
        BRIXEL_JSON_FIELD(Personal, mobile),
        BRIXEL_JSON_FIELD(Personal, invited),
    };
};

// The player's invitations, as far as the start-up reads them.
struct Invite {
    // Friends who entered the player's code.
    int32_t count = 0;
    // Coins earned by invitations.
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Invite, count),
        BRIXEL_JSON_FIELD(Invite, credit),
    };
};

struct S2C_info_data {
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Personal> personal;
    std::shared_ptr<Invite> invite;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_info_data, basic),
        BRIXEL_JSON_FIELD(S2C_info_data, personal),
        BRIXEL_JSON_FIELD(S2C_info_data, invite),
    };
};

// The user info, pushed and sent as a reply.
struct S2C_info : QuorelCore::S2CJsonProto<S2C_info_data> {
    S2C_info() { type = "S2C_info"; }
};

}  // namespace ProjectApp::Protocol
