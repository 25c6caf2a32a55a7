#pragma once

#include <string>

namespace QuorelCore {

// Base of every message received from the game server: the message's type name, its error text
// (empty on success) and the raw JSON text it arrived as.
struct S2CJsonProto {
    virtual ~S2CJsonProto() = default;

    std::string type;
    std::string err;
    std::string json;
};

}  // namespace QuorelCore
