#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuorelCore {

// Ids for timers and orders. One counter shared by all callers; main thread only.
class OrderIdUtil {
  public:
    static inline int32_t m_useCount = 0;

    // Advances the counter (1000 becomes 0, any other value grows by one) and
    // gives prefix + counter + "_" + the local date-time "yyyyMMddHHmmss";
    // no prefix when it is absent. Ids made within the same second repeat
    // after 1001 of them.
    static std::string GenerateTimeId(std::optional<std::string_view> prefix);
    // prefix + the 32-bit hash of a new random GUID in decimal (it may carry
    // a minus sign).
    static std::string GenerateGuid(std::optional<std::string_view> prefix);

  private:
    static std::string LocalDateTimeText();
};

}  // namespace QuorelCore
