#pragma once

#include <map>
#include <string>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The answer to saved preferences: a JSON object of preference fields.
struct S2C_preferences : QuorelCore::S2CJsonProto<std::map<std::string, QuorelCore::JsonBox>> {
    S2C_preferences() { type = "S2C_preferences"; }
};

}  // namespace ProjectApp::Protocol
