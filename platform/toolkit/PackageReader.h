#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/PackageData.h"

namespace Toolkit {

// Reads and checks one package file. Everything a builder would trip over
// later is refused here: not JSON, a field of the wrong type or an unknown
// one, an unknown kind, a bad id, a child index given twice or missing, a
// gear, keyframe or url that points nowhere, component children that contain
// themselves. The error names the file, then the item and the child (or the
// controller or transition) where the fault is.
class PackageReader {
  public:
    // Finds an item of another package that is already loaded (null: none).
    using Resolver = std::function<const PackageItem*(const ItemUrl& url)>;

    struct Result {
        std::optional<PackageData> data;
        std::string error;
    };

    static Result Read(std::string_view text, std::string_view file, const Resolver& others);
};

}  // namespace Toolkit
