#pragma once

#include <memory>

#include "net/protocol/BaseS2CJsonProto.h"
#include "util/json/JsonFields.h"

namespace QuorelCore {

// A received message with its payload; the payload is null when the message
// carries none or "data":null.
template <class T>
struct S2CJsonProto : BaseS2CJsonProto {
    std::shared_ptr<T> data;

    static constexpr auto JsonFields =
        Concat(BaseS2CJsonProto::JsonFields, FieldList{BRIXEL_JSON_FIELD(S2CJsonProto, data)});
};

}  // namespace QuorelCore
