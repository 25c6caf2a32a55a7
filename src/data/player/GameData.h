#pragma once

#include <cstdint>

#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The player's second server document; its only field is its version.
struct GameData {
    int64_t data_ver = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GameData, data_ver),
    };
};

}  // namespace ProjectApp::Data
