#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The refusal of a request sent before login; its data is any JSON value.
struct S2C_unlogined : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_unlogined() { type = "S2C_unlogined"; }
};

}  // namespace ProjectApp::Protocol
