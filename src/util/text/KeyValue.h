#pragma once

#include <any>
#include <string>
#include <utility>

namespace QuorelCore {

// A name and any value. Both fields are set directly, so pooled pairs can be refilled.
class KeyValue {
  public:
    KeyValue() = default;
    KeyValue(std::string key, std::any value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    std::any value;
};

}  // namespace QuorelCore
