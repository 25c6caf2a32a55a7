/*
 * Expands the defining macro that pairs with BRIXEL_JSON_APART(Basic) in the header.
 */
#include "net/protocol/Basic.h"

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

BRIXEL_JSON_APART_DEFINE(Basic)

}  // namespace ProjectApp::Protocol
