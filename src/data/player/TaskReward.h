#pragma once

#include <cstdint>

#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The reward of one claimed task target: the reward type of the task's row
// and the amount. Only the existence of a claimed entry is ever tested.
struct TaskReward {
    int32_t c = 0;
    int32_t get = 0;

    TaskReward() = default;
    TaskReward(int32_t c, int32_t get) : c(c), get(get) {}

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(TaskReward, c),
        BRIXEL_JSON_FIELD(TaskReward, get),
    };
};

}  // namespace ProjectApp::Data
