/*
 * Brings the player info as one payload made of independent parts. Every part is a shared pointer,
 * so a single message type serves both a full and a partial answer. Readers check data, then the
 * part they need, and leave what they already hold alone when that part is null.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/protocol/Basic.h"
#include "net/protocol/Invite.h"
#include "net/protocol/Personal.h"
#include "net/protocol/PlayerInfoRecords.h"
#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonApart.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The player info: only the parts that were asked for are filled, the
// others are absent or null.
struct S2C_info_data {
    std::shared_ptr<Invite> invite;
    std::shared_ptr<InviteWakeup> invite_wakeup;
    std::shared_ptr<Basic> basic;
    std::shared_ptr<Personal> personal;
    std::shared_ptr<PayPalTrialInfo> paypal_trial;
    // For the list parts, null means the part did not come, while an empty vector means it came
    // with no records. Treating both as empty would wipe a known list on a partial answer.
    std::shared_ptr<std::vector<GiftRecordData>> gifts;
    std::shared_ptr<std::vector<CashRecordData>> redeem_cashes;
    // The server spells the key this way.
    std::shared_ptr<std::vector<WakeUpCommission>> rank_commision;
    // The Protocol:: prefix is needed because the member has the same name as its type;
    // unqualified, the name would change meaning inside the struct.
    std::shared_ptr<Protocol::SPEC_COINs> SPEC_COINs;
    std::shared_ptr<Protocol::SPEC_COIN_records> SPEC_COIN_records;
    std::shared_ptr<std::vector<CreditRecordData>> credits;
    std::shared_ptr<std::vector<redeem_history>> redeem_spec_coin_history;

    // A new part needs a line here as well as a member above, and it must be declared before this
    // list, since a static member's initialiser sees only earlier members.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_info_data, invite),
        BRIXEL_JSON_FIELD(S2C_info_data, invite_wakeup),
        BRIXEL_JSON_FIELD(S2C_info_data, basic),
        BRIXEL_JSON_FIELD(S2C_info_data, personal),
        BRIXEL_JSON_FIELD(S2C_info_data, paypal_trial),
        BRIXEL_JSON_FIELD(S2C_info_data, gifts),
        BRIXEL_JSON_FIELD(S2C_info_data, redeem_cashes),
        BRIXEL_JSON_FIELD(S2C_info_data, rank_commision),
        BRIXEL_JSON_FIELD(S2C_info_data, SPEC_COINs),
        BRIXEL_JSON_FIELD(S2C_info_data, SPEC_COIN_records),
        BRIXEL_JSON_FIELD(S2C_info_data, credits),
        BRIXEL_JSON_FIELD(S2C_info_data, redeem_spec_coin_history),
    };
};

// The player info, pushed and sent as a reply.
struct S2C_info : QuorelCore::S2CJsonProto<S2C_info_data> {
    S2C_info() { type = "S2C_info"; }
};

// Pairs with BRIXEL_JSON_APART_DEFINE in S2C_info.cpp; both must name the same record.
BRIXEL_JSON_APART(S2C_info_data);

}  // namespace ProjectApp::Protocol
