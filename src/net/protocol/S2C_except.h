#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The server's refusal of a request it could not take; its data is any JSON value.
struct S2C_except : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_except() { type = "S2C_except"; }
};

}  // namespace ProjectApp::Protocol
