#pragma once

namespace QuorelCore::Data {

// The names of the columns every row may carry.
struct BaseVOField {
    static constexpr const char* id = "id";
    static constexpr const char* stringKey = "key";
    static constexpr const char* staticKey = "staticKey";
    static constexpr const char* staticValue = "staticValue";
};

}  // namespace QuorelCore::Data
