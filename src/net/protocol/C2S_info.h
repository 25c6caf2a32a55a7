/*
 * Builds the request for player information: the caller puts one or more of the field_ names into
 * data.fields and then calls Send(). For example, appending field_basic and field_msgs makes the
 * list ["basic","msgs"].
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/protocol/C2SJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_info_data {
    // Holds an empty list from the start, not null, so names can be appended without creating it
    // first.
    std::optional<std::vector<std::string>> fields = std::vector<std::string>{};

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_info_data, fields),
    };
};

// Asks for the named parts of the player information.
struct C2S_info : QuorelCore::C2SJsonProto<C2S_info_data> {
    C2S_info() : C2SJsonProto("C2S_info") {}

    // The information parts a request may name.
    static constexpr const char* field_basic = "basic";
    // Plural, unlike the credit member of Basic, so the two names are not interchangeable.
    static constexpr const char* field_credits = "credits";
    static constexpr const char* field_msgs = "msgs";
    static constexpr const char* field_gifts = "gifts";
    static constexpr const char* field_personal = "personal";
    static constexpr const char* field_invite = "invite";
    static constexpr const char* field_share_tasks = "share_tasks";
    static constexpr const char* field_invite_wakeup = "invite_wakeup";
    static constexpr const char* field_redeem_cashes = "redeem_cashes";
    // Upper case is part of the text sent, as in the records name below.
    static constexpr const char* field_SPEC_COINs = "SPEC_COINs";
    static constexpr const char* field_SPEC_COIN_records = "SPEC_COIN_records";
    static constexpr const char* field_games = "games";
};

}  // namespace ProjectApp::Protocol
