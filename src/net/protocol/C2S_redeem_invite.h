#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_redeem_invite_data {
    int32_t id = 0;
    std::optional<std::string> redeem_email;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_redeem_invite_data, id),
        BRIXEL_JSON_FIELD(C2S_redeem_invite_data, redeem_email),
    };
};

// Redeems an invitation reward.
struct C2S_redeem_invite : QuorelCore::C2SJsonProto<C2S_redeem_invite_data> {
    C2S_redeem_invite() : C2SJsonProto("C2S_redeem_invite") {}
};

}  // namespace ProjectApp::Protocol
