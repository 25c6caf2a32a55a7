/*
 * Binds the login payload, declared in its own header, to the reply envelope and names the
 * message.
 */
#pragma once

#include "net/protocol/S2CJsonProto.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The login reply.
struct S2C_reg_login : QuorelCore::S2CJsonProto<S2C_reg_login_data> {
    S2C_reg_login() { type = "S2C_reg_login"; }
};

}  // namespace ProjectApp::Protocol
