#pragma once

#include <string>

#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// What a finished server-backed or local timer hands to its owner: the tag
// the owner listens under and the owner's own value, kept untouched.
struct TimerCallBackData {
    std::string tag;
    QuorelCore::JsonBox data;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(TimerCallBackData, tag),
        BRIXEL_JSON_FIELD(TimerCallBackData, data),
    };
};

}  // namespace ProjectApp::Protocol
