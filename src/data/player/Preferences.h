#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/BlockType.h"
#include "data/player/LevelData.h"
#include "data/player/NetTimerData.h"
#include "data/player/PreferencesFieldList.h"
#include "data/player/PreferencesRecords.h"
#include "data/player/TaskReward.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "util/json/JsonApart.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The player's state that the game server keeps for the client: delivered
// whole with the login reply, saved back field by field. Plain data; the
// preferences manager is the one way features read and change it.
//
// Collections and the saved board are shared objects because the manager
// hands out the document's own object and queues that object (not a copy)
// for saving. Any of them may arrive as null from the server; the manager
// creates them empty on first read. The coin texts _coin and _acc_coin are
// decimal texts of arbitrary-precision integers.
struct Preferences {
    using IntList = std::vector<int32_t>;
    using Counters = std::map<std::string, int32_t>;
    // Per task key, the claimed target values (as decimal text) with their reward.
    using TaskClaims = std::map<std::string, std::map<std::string, TaskReward>>;

    using ChestFlags = std::map<int32_t, bool>;
    using NetTimerMap = std::map<std::string, NetTimerData>;
    using PaypalRedeemList = std::vector<PaypalRedeemData>;
    using OtherRedeemList = std::vector<OtherRedeemData>;

    // The members, with their meanings, types and defaults, are those of the
    // field list, in its order.
#define PROJECTAPP_PREFERENCES_MEMBER(Type, name, initial) Type name = initial;
#define PROJECTAPP_PREFERENCES_SHARED_MEMBER(Type, name, initial, createsWhenNull) \
    std::shared_ptr<Type> name = initial;
    PROJECTAPP_PREFERENCES_FIELDS(PROJECTAPP_PREFERENCES_MEMBER,
                                  PROJECTAPP_PREFERENCES_SHARED_MEMBER)
#undef PROJECTAPP_PREFERENCES_MEMBER
#undef PROJECTAPP_PREFERENCES_SHARED_MEMBER

#define PROJECTAPP_PREFERENCES_JSON_FIELD(Type, name, ...) BRIXEL_JSON_FIELD(Preferences, name),
    static constexpr auto JsonFields = QuorelCore::FieldList{PROJECTAPP_PREFERENCES_FIELDS(
        PROJECTAPP_PREFERENCES_JSON_FIELD, PROJECTAPP_PREFERENCES_JSON_FIELD)};
#undef PROJECTAPP_PREFERENCES_JSON_FIELD
};

BRIXEL_JSON_APART(Preferences);

}  // namespace ProjectApp::Data
