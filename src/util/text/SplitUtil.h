#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/text/OrderedMap.h"

namespace QuorelCore {

// Bracketed list texts of the design tables: "[1,2,3]", "[[1,2],[3,4]]", "{k,v}{k2,v2}".
// An absent text raises ArgumentNullException (util/NumberErrors.h).
class SplitUtil {
  public:
    using Pieces = std::vector<std::string>;
    using Groups = std::vector<Pieces>;
    using Dictionary = OrderedMap<std::string>;

    static Pieces SplitOneArray(std::optional<std::string_view> parserStr);
    static Groups SplitTwoArray(std::optional<std::string_view> parserStr);
    static Groups SplitDictionaryTwoArray(std::optional<std::string_view> parserStr);
    // A key that repeats an earlier one raises ArgumentException.
    static Dictionary SplitDictionary(std::optional<std::string_view> parserStr);
};

}  // namespace QuorelCore
