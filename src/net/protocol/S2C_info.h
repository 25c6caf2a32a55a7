#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/IAPItem.h"
#include "net/protocol/Personal.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The e-wallet balances of the user info (the member SPEC_COIN of Basic).
struct SpecCoin {
    float PP = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{BRIXEL_JSON_FIELD(SpecCoin, PP)};
};

// The balances and switches of the user info.
struct Basic {
    double USD = 0.0;
    int32_t credit = 0;
    SpecCoin SPEC_COIN;
    // Whether rewards may be cash.
    bool gifts_switch = false;
    // The products the player owns; may be null.
    std::shared_ptr<std::vector<QuorelCore::Data::IAPItem>> IAP_items;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Basic, USD),       BRIXEL_JSON_FIELD(Basic, credit),
        BRIXEL_JSON_FIELD(Basic, SPEC_COIN), BRIXEL_JSON_FIELD(Basic, gifts_switch),
        BRIXEL_JSON_FIELD(Basic, IAP_items),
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
