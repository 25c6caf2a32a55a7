#pragma once

#include "util/json/JsonCodec.h"

namespace QuorelCore {

// One record converted into a record of another type through its JSON form: members of the same
// name are copied, the others keep the target's defaults. A same-named member whose JSON does not
// fit the target's member throws JsonError, as reading such a text would.
class MapperUtil {
  public:
    template <class To, class From>
    static To MappingObject(const From& from) {
        return JsonCodec::Read<To>(JsonCodec::Write(from));
    }
};

}  // namespace QuorelCore
