#pragma once

#include <nlohmann/json_fwd.hpp>

namespace QuorelCore {

// The one JSON tree type of the system (JsonCodec.h), named without the JSON library itself, for
// headers that only pass trees by reference or pointer.
using Json = nlohmann::ordered_json;

class JsonError;

}  // namespace QuorelCore
