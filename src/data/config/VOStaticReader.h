#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/config/BaseDataVOModel.h"
#include "data/config/SerializeUtil.h"

namespace QuorelCore::Data {

// The array and map types of constants, named so that a constants list can
// spell them without commas.
using VOIntArray = std::vector<int32_t>;
using VOFloatArray = std::vector<float>;
using VOTextFloatMap = std::map<std::string, float>;

// Fills the typed constants of a constants class from its loaded table: each
// constant whose name is a static key of the table takes that row's value,
// converted by the constant's type (int32 and float tolerantly, where text
// that is no number gives 0; texts unchanged; arrays and maps read as JSON
// text, a malformed one throwing JsonError). A constant without a row, or
// whose row has a null value, keeps what it holds.
class VOStaticReader {
  public:
    explicit VOStaticReader(const BaseDataVOModel& model) : model_(model) {}

    template <class T>
    void operator()(std::string_view name, T& value) const {
        std::optional<std::string> text = TextOf(name);
        if (!text.has_value()) {
            return;
        }
        if constexpr (std::is_same_v<T, int32_t>) {
            value = ToInt(*text);
        } else if constexpr (std::is_same_v<T, float>) {
            value = ToFloat(*text);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = std::move(*text);
        } else {
            value = SerializeUtil::ToObject<T>(*text);
        }
    }

  private:
    std::optional<std::string> TextOf(std::string_view name) const;
    static int32_t ToInt(std::string_view text);
    static float ToFloat(std::string_view text);

    const BaseDataVOModel& model_;
};

}  // namespace QuorelCore::Data

// A constants class lists its constants once, as
//   #define MY_TABLE_CONSTANTS(X) X(int32_t, Name, default) X(IntArray, Other, 1, 2) ...
// and expands the list three times: into the typed values with their built-in
// defaults, into the names of their static keys, and into the filling in
// declaration order.
#define BRIXEL_VO_STATIC_VALUE(type, name, ...) static inline type name{__VA_ARGS__};
#define BRIXEL_VO_STATIC_KEY(type, name, ...) static constexpr const char* name = #name;
#define BRIXEL_VO_STATIC_READ(type, name, ...) read(#name, name);
