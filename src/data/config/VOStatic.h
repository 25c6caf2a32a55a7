#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace QuorelCore::Data {

// The array and map types of constants, named so that a constants list can
// spell them without commas.
using VOIntArray = std::vector<int32_t>;
using VOFloatArray = std::vector<float>;
using VOTextFloatMap = std::map<std::string, float>;

}  // namespace QuorelCore::Data

// A constants class lists its constants once, as
//   #define MY_TABLE_CONSTANTS(X) X(int32_t, Name, default) X(IntArray, Other, 1, 2) ...
// and expands the list three times: into the typed values with their built-in
// defaults (after BRIXEL_VO_STATIC_TYPES, which names the array and map types
// in the class), into the names of their static keys, and into the filling in
// declaration order.
#define BRIXEL_VO_STATIC_TYPES                           \
    using IntArray = ::QuorelCore::Data::VOIntArray;     \
    using FloatArray = ::QuorelCore::Data::VOFloatArray; \
    using TextFloatMap = ::QuorelCore::Data::VOTextFloatMap;
#define BRIXEL_VO_STATIC_VALUE(type, name, ...) static inline type name{__VA_ARGS__};
#define BRIXEL_VO_STATIC_KEY(type, name, ...) static constexpr const char* name = #name;
#define BRIXEL_VO_STATIC_READ(type, name, ...) read(#name, name);
#define BRIXEL_VO_STATIC_PEEK(type, name, ...) read.Peek(#name, name);

// The filling of a constants class: every value is converted once without
// storing it, so that a malformed one fails the table before any constant
// changes, then all are stored in declaration order.
#define BRIXEL_VO_STATIC_INIT(Static, CONSTANTS)                                     \
    void Static::InitStaticField(const ::QuorelCore::Data::BaseDataVOModel& table) { \
        const ::QuorelCore::Data::VOStaticReader read(table);                        \
        CONSTANTS(BRIXEL_VO_STATIC_PEEK)                                             \
        CONSTANTS(BRIXEL_VO_STATIC_READ)                                             \
    }
