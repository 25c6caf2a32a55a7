#pragma once

#include <string>
#include <utility>

#include "util/json/JsonFields.h"

namespace QuorelCore {

// Base of every message on the game-server channel: its name, which is also
// the name its class is registered under.
struct BaseJsonProto {
    std::string type;

    BaseJsonProto() = default;
    explicit BaseJsonProto(std::string typeName) : type(std::move(typeName)) {}
    // Records are held and handed on through their bases.
    virtual ~BaseJsonProto() = default;
    BaseJsonProto(const BaseJsonProto&) = default;
    BaseJsonProto(BaseJsonProto&&) = default;
    BaseJsonProto& operator=(const BaseJsonProto&) = default;
    BaseJsonProto& operator=(BaseJsonProto&&) = default;

    static constexpr auto JsonFields = FieldList{BRIXEL_JSON_FIELD(BaseJsonProto, type)};
};

}  // namespace QuorelCore
