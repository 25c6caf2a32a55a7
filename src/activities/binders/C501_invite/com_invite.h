#pragma once

#include <cstdint>

namespace UI::C501_invite {

// The page constants of the package's com_invite (its invited-status controller); the component
// itself has no class.
class com_invite {
  public:
    static constexpr std::int32_t Status_giftOff = 0;
    static constexpr std::int32_t Status_giftOn = 1;
    std::int32_t m_Status_giftOff = Status_giftOff;
    std::int32_t m_Status_giftOn = Status_giftOn;
};

}  // namespace UI::C501_invite
