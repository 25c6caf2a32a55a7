#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The profile after a change; its data is any JSON value.
struct S2C_set_personal : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_set_personal() { type = "S2C_set_personal"; }
};

}  // namespace ProjectApp::Protocol
