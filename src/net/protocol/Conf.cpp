/*
 * Expands BRIXEL_JSON_APART_DEFINE for Conf, the counterpart of BRIXEL_JSON_APART in the header.
 */
#include "net/protocol/Conf.h"

#include "util/json/JsonCodec.h"

namespace ProjectApp::Protocol {

BRIXEL_JSON_APART_DEFINE(Conf)

}  // namespace ProjectApp::Protocol
