#pragma once

#include <string>
#include <utility>

#include "util/json/JsonFields.h"

namespace QuorelCore {

// Base of every request to the game server: the message's type name, under
// which the server channel files it. A request is written whole as its JSON
// envelope {"type": ..., "data": ...}.
struct C2SJsonProto {
    std::string type;

    C2SJsonProto() = default;
    explicit C2SJsonProto(std::string typeName) : type(std::move(typeName)) {}
};

// A request with its data record.
template <class Data>
struct C2SJsonProtoOf : C2SJsonProto {
    Data data;

    using C2SJsonProto::C2SJsonProto;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(C2SJsonProtoOf, type),
        BRIXEL_JSON_FIELD(C2SJsonProtoOf, data),
    };
};

}  // namespace QuorelCore
