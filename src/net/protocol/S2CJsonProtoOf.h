#pragma once

#include <memory>

#include "net/protocol/S2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace QuorelCore {

// A received message with its data record; the data is null when the message
// carries none.
template <class Data>
struct S2CJsonProtoOf : S2CJsonProto {
    std::shared_ptr<Data> data;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(S2CJsonProtoOf, type),
        BRIXEL_JSON_FIELD(S2CJsonProtoOf, err),
        BRIXEL_JSON_FIELD(S2CJsonProtoOf, data),
    };
};

}  // namespace QuorelCore
