#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "data/config/JsonCodec.h"
#include "net/protocol/S2CJsonProtoOf.h"

namespace ProjectApp::Protocol {

// The e-wallet balances of the user info (the member SPEC_COIN of Basic).
struct SpecCoin {
    float PP = 0.0f;

    static constexpr auto JsonFields = std::tuple{BRIXEL_JSON_FIELD(SpecCoin, PP)};
};

// The balances and switches of the user info.
struct Basic {
    double USD = 0.0;
    int32_t credit = 0;
    SpecCoin SPEC_COIN;

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(Basic, USD),
        BRIXEL_JSON_FIELD(Basic, credit),
        BRIXEL_JSON_FIELD(Basic, SPEC_COIN),
    };
};

// The contact details the player has set; null or empty while unset.
struct Personal {
    std::optional<std::string> email;
    std::optional<std::string> mobile;

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(Personal, email),
        BRIXEL_JSON_FIELD(Personal, mobile),
    };
};

struct S2C_info_data {
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Personal> personal;

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(S2C_info_data, basic),
        BRIXEL_JSON_FIELD(S2C_info_data, personal),
    };
};

// The user info, pushed and sent as a reply.
struct S2C_info : QuorelCore::S2CJsonProtoOf<S2C_info_data> {};

}  // namespace ProjectApp::Protocol
