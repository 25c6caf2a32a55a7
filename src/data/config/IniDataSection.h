#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/config/IniDataValue.h"
#include "util/text/OrderedMap.h"

namespace QuorelCore {

// The keys of one section, enumerated in the order they were added.
class IniDataSection {
  public:
    IniDataSection() = default;
    explicit IniDataSection(std::string section) : section(std::move(section)) {}

    IniDataValue* Get(std::string_view key) { return datas.find(key); }
    const IniDataValue* Get(std::string_view key) const { return datas.find(key); }
    // Adds an empty record for a new key, then stores what is given.
    void Set(std::string_view key, std::optional<std::string> value,
             std::optional<std::string> comment) {
        datas[key].Set(std::move(value), std::move(comment));
    }
    void Remove(std::string_view key) { datas.erase(key); }

    std::string section;
    OrderedMap<IniDataValue> datas;
};

}  // namespace QuorelCore
