#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// A push notice; its data is any JSON value.
struct S2C_push : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_push() { type = "S2C_push"; }
};

}  // namespace ProjectApp::Protocol
