/*
 * Turns JSON text into the two string tables, all or nothing: one value of the wrong type gives
 * none instead of a half-filled map.
 */
#include "presentation/resources/ABDecryptMap.h"

#include <nlohmann/json.hpp>

namespace QuorelCore {

namespace {

bool ReadTexts(const nlohmann::json& document, const char* key,
               std::map<std::string, std::string>& out) {
    // A missing table is allowed, and the lookup below needs this check: operator[] on a const
    // JSON value must not get an absent key.
    if (!document.contains(key)) {
        return true;
    }
    const nlohmann::json& table = document[key];
    if (!table.is_object()) {
        return false;
    }
    for (const auto& [name, value] : table.items()) {
        if (!value.is_string()) {
            return false;
        }
        out[name] = value.get<std::string>();
    }
    return true;
}

}  // namespace

std::optional<ABDecryptMap> ABDecryptMap::FromJson(std::string_view json) {
    // With exceptions off, broken JSON yields a discarded value, which is not an object.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    ABDecryptMap map;
    if (!document.is_object() || !ReadTexts(document, "abDict", map.abDict) ||
        !ReadTexts(document, "pathMapDict", map.pathMapDict)) {
        return std::nullopt;
    }
    return map;
}

}  // namespace QuorelCore
