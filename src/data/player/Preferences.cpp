#include "data/player/Preferences.h"

#include "util/json/JsonCodec.h"

namespace ProjectApp::Data {

BRIXEL_JSON_APART_DEFINE(Preferences)

}  // namespace ProjectApp::Data
