#pragma once

#include <cstdint>

namespace UI::CS602_rateUs {

// The page constants of the package's btn_star; the component itself has no class.
class btn_star {
  public:
    static constexpr std::int32_t StarStatus_up = 0;
    static constexpr std::int32_t StarStatus_down = 1;
    std::int32_t m_StarStatus_up = StarStatus_up;
    std::int32_t m_StarStatus_down = StarStatus_down;
};

}  // namespace UI::CS602_rateUs
