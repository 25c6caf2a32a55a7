#pragma once

#include <optional>
#include <string>

namespace QuorelCore {

// One key's value and the comment line written before it (with its marker).
// Either may be absent: a record made for a new key starts with neither.
class IniDataValue {
  public:
    // Stores each given part; an absent part leaves the old one.
    void Set(std::optional<std::string> newValue, std::optional<std::string> newComment) {
        if (newValue) {
            value = std::move(newValue);
        }
        if (newComment) {
            comment = std::move(newComment);
        }
    }

    std::optional<std::string> value;
    std::optional<std::string> comment;
};

}  // namespace QuorelCore
