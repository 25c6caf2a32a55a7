#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The answer to the session statuses; its data is any JSON value.
struct S2C_user_status : QuorelCore::S2CJsonProto<QuorelCore::JsonBox> {
    S2C_user_status() { type = "S2C_user_status"; }
};

}  // namespace ProjectApp::Protocol
