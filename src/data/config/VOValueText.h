#pragma once

#include <optional>
#include <string>

#include "util/json/JsonCodec.h"

namespace QuorelCore::Data {

// The text a design-table cell stands for, as the tables' text readers see
// it: a text as it is, a number in its culture-invariant general form
// (0.25 as "0.25", 10000 as "10000"), a flag as "True" or "False", an array
// or object as compact JSON text, and null as no text.
class VOValueText {
  public:
    static std::optional<std::string> Of(const Json& value);
};

}  // namespace QuorelCore::Data
