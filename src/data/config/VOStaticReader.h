#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/config/BaseDataVOModel.h"
#include "data/config/VOStatic.h"
#include "util/json/SerializeUtil.h"

namespace QuorelCore::Data {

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

    // What the constant would become from the table, without changing it.
    template <class T>
    T Peek(std::string_view name, T current) const {
        (*this)(name, current);
        return current;
    }
    // The position of the constant's row, 0 when there is none.
    std::size_t PositionOf(std::string_view name) const;

  private:
    std::optional<std::string> TextOf(std::string_view name) const;
    static int32_t ToInt(std::string_view text);
    static float ToFloat(std::string_view text);

    const BaseDataVOModel& model_;
};

}  // namespace QuorelCore::Data
