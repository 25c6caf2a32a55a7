#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace QuorelCore {

// The map of the prefixed texture bundle: `pathMapDict` relates resource paths to asset names
// inside that bundle; `abDict` is carried along, read by nothing.
struct ABDecryptMap {
    std::map<std::string, std::string> abDict;
    std::map<std::string, std::string> pathMapDict;

    // From the UTF-8 JSON {"abDict": {...}, "pathMapDict": {...}} (both optional, texts only);
    // none when it is not such a document.
    static std::optional<ABDecryptMap> FromJson(std::string_view json);
};

}  // namespace QuorelCore
