#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The answer to the session events; its data is any JSON value.
struct S2C_user_event : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_user_event() { type = "S2C_user_event"; }
};

}  // namespace ProjectApp::Protocol
