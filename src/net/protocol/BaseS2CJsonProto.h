#pragma once

#include <string>
#include <utility>

#include "net/protocol/BaseJsonProto.h"
#include "util/json/JsonFields.h"

namespace QuorelCore {

// Base of every message received from the game server: its error text (null
// or empty on success) and the raw JSON text it arrived as, empty for a record
// built locally, so that a handler can test which members the server sent.
struct BaseS2CJsonProto : BaseJsonProto {
    std::string err;
    std::string json;

    void SetJson(std::string text) { json = std::move(text); }
    const std::string& GetJson() const { return json; }

    static constexpr auto JsonFields =
        Concat(BaseJsonProto::JsonFields, FieldList{BRIXEL_JSON_FIELD(BaseS2CJsonProto, err),
                                                    BRIXEL_JSON_FIELD(BaseS2CJsonProto, json)});
};

}  // namespace QuorelCore
