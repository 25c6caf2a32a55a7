/*
 * Expands the JSON definition macro for the login data, using the codec header included here.
 */
#include "net/protocol/S2C_reg_login_data.h"

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

BRIXEL_JSON_APART_DEFINE(S2C_reg_login_data)

}  // namespace ProjectApp::Protocol
