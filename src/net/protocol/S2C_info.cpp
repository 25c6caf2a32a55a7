/*
 * Holds the JSON definition that S2C_info.h declares for S2C_info_data.
 */
#include "net/protocol/S2C_info.h"

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

BRIXEL_JSON_APART_DEFINE(S2C_info_data)

}  // namespace ProjectApp::Protocol
