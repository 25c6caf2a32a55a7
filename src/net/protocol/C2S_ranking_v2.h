#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/Rank_V2_Const.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

struct C2S_ranking_v2_data {
    std::optional<std::string> name;
    std::optional<std::string> season;
    bool personal_only = false;
    int32_t cnt = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2S_ranking_v2_data, name),
        BRIXEL_JSON_FIELD(C2S_ranking_v2_data, season),
        BRIXEL_JSON_FIELD(C2S_ranking_v2_data, personal_only),
        BRIXEL_JSON_FIELD(C2S_ranking_v2_data, cnt),
    };
};

// Asks for a ranking.
struct C2S_ranking_v2 : QuorelCore::C2SJsonProto<std::shared_ptr<C2S_ranking_v2_data>> {
    C2S_ranking_v2() : C2SJsonProto("C2S_ranking_v2") {}

    // Gives the request the max-score ranking's payload.
    void InitData(bool personalOnly) {
        data = std::make_shared<C2S_ranking_v2_data>();
        data->name = Rank_V2_Const::max_score;
        data->personal_only = personalOnly;
    }
};

}  // namespace ProjectApp::Protocol
