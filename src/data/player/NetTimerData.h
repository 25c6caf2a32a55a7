/*
 * Holds one timer's state as plain data and lists its members for the JSON codec; Preferences
 * stores these records in its netTimers map.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/TimerCallBackData.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// One net timer, in the form the preferences document stores it.
struct NetTimerData {
    std::string id;
    bool isLocal = false;
    bool outlineRun = false;
    int64_t startTimeStamp = 0;
    int32_t timeout = 0;
    int32_t elapsed = 0;
    // Starts null, unlike the value members.
    std::shared_ptr<Protocol::TimerCallBackData> data;

    // One timer that fails to decode costs the player the whole netTimers map, because
    // DropMalformedField checks and erases it as one value.
    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(NetTimerData, id),
        BRIXEL_JSON_FIELD(NetTimerData, isLocal),
        BRIXEL_JSON_FIELD(NetTimerData, outlineRun),
        BRIXEL_JSON_FIELD(NetTimerData, startTimeStamp),
        BRIXEL_JSON_FIELD(NetTimerData, timeout),
        BRIXEL_JSON_FIELD(NetTimerData, elapsed),
        BRIXEL_JSON_FIELD(NetTimerData, data),
    };
};

}  // namespace ProjectApp::Data
