#pragma once

#include "net/protocol/BaseC2SJsonProto.h"
#include "net/protocol/RequestSender.h"
#include "util/json/JsonFields.h"

namespace QuorelCore {

// A request with its payload, written whole as its envelope
// {"type": ..., "data": ...}; a null payload is written as "data":null.
template <class T>
struct C2SJsonProto : BaseC2SJsonProto {
    T data{};

    using BaseC2SJsonProto::BaseC2SJsonProto;

    // Hands the request to the server channel; true when it went to the socket. Written as
    // this envelope: a request that declares members of its own sends itself the same way.
    bool Send() const { return RequestSender::Send(*this); }

    static constexpr auto JsonFields =
        Concat(BaseJsonProto::JsonFields, FieldList{BRIXEL_JSON_FIELD(C2SJsonProto, data)});
};

}  // namespace QuorelCore
