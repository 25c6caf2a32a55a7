#pragma once

#include <string>
#include <string_view>

namespace QuorelCore {

// Short display texts of amounts that are already decimal text. The digits are
// cut, never rounded; the units are those of UnitConvertUtil.
class UnitStringConvertUtil {
  public:
    // The whole part with 4 to 6 digits before the unit, grouped with ",".
    static std::string ConvertUnit(std::string_view value);
    // A whole part under 4 characters unchanged, else ConvertUnit.
    static std::string ConvertIntUnit(std::string_view value);
    // A whole part under 4 characters with ".00", else ConvertUnit.
    static std::string ConvertFloatUnit(std::string_view value);

  private:
    static std::string_view WholePart(std::string_view value) {
        return value.substr(0, value.find('.'));
    }
};

}  // namespace QuorelCore
