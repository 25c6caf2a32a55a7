#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "util/json/JsonFwd.h"

namespace DevServer {

// Reading the members of a request's data, which a client may send of any kind: a missing
// member or one of another kind reads as none, 0 or empty.

// The member's value; null when missing, null or when `object` is not an object.
inline const QuorelCore::Json* Member(const QuorelCore::Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found != object.end() && !found->is_null() ? &*found : nullptr;
}
// A number member, else 0.
inline double RealOf(const QuorelCore::Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_number() ? found->get<double>()
                                                                             : 0.0;
}
// A text member, else empty.
inline std::string TextOf(const QuorelCore::Json& object, const char* key) {
    const auto found = object.is_object() ? object.find(key) : object.end();
    return object.is_object() && found != object.end() && found->is_string()
               ? found->get<std::string>()
               : std::string();
}
}  // namespace DevServer
