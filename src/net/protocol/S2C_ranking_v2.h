/*
 * Describes a ranking reply as nested records: the payload holds a current and a previous season,
 * and each season holds a list of player rows. Each record carries its own field list, which maps
 * its members to JSON. Season records and row lists sit behind shared pointers that start null, so
 * a reader has to check each level before going down to the next. Both seasons share one row type.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One ranked player.
struct UserInfoData {
    int32_t score = 0;
    int32_t num = 0;
    // Text fields are optional, so an absent name stays distinct from an empty one; the numbers
    // start at 0 and make no such distinction.
    std::optional<std::string> name;
    int32_t change_num = 0;
    std::optional<std::string> icon;
    int32_t sub_score = 0;
    std::optional<std::string> uid;

    // A member added to the struct joins this JSON mapping only when it is listed here too.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(UserInfoData, score), BRIXEL_JSON_FIELD(UserInfoData, num),
        BRIXEL_JSON_FIELD(UserInfoData, name),  BRIXEL_JSON_FIELD(UserInfoData, change_num),
        BRIXEL_JSON_FIELD(UserInfoData, icon),  BRIXEL_JSON_FIELD(UserInfoData, sub_score),
        BRIXEL_JSON_FIELD(UserInfoData, uid),
    };
};

// The current season's ranking and the player's own place.
struct CurSeason {
    // Text here, unlike the integer num of a player row.
    std::optional<std::string> num;
    std::shared_ptr<std::vector<UserInfoData>> ranking;
    // Held apart from ranking, whose rows are stored by value; null until set, even when ranking
    // is filled.
    std::shared_ptr<UserInfoData> personal_ranking;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(CurSeason, num),
        BRIXEL_JSON_FIELD(CurSeason, ranking),
        BRIXEL_JSON_FIELD(CurSeason, personal_ranking),
    };
};

// The previous season's ranking.
struct PreSeason {
    std::optional<std::string> num;
    std::shared_ptr<std::vector<UserInfoData>> ranking;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(PreSeason, num),
        BRIXEL_JSON_FIELD(PreSeason, ranking),
    };
};

struct S2C_ranking_v2_data {
    std::optional<std::string> name;
    std::optional<std::string> season;
    int64_t cur_season_time = 0;
    int64_t next_season_time = 0;
    std::shared_ptr<CurSeason> cur_season;
    std::shared_ptr<PreSeason> pre_season;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, name),
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, season),
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, cur_season_time),
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, next_season_time),
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, cur_season),
        BRIXEL_JSON_FIELD(S2C_ranking_v2_data, pre_season),
    };
};

// A ranking and its seasons.
struct S2C_ranking_v2 : QuorelCore::S2CJsonProto<S2C_ranking_v2_data> {
    S2C_ranking_v2() { type = "S2C_ranking_v2"; }
};

}  // namespace ProjectApp::Protocol
