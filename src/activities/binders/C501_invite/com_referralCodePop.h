#pragma once

#include <cstdint>

namespace UI::C501_invite {

// The page constants of the package's com_referralCodePop (its error-text controller); the
// component itself has no class.
class com_referralCodePop {
  public:
    static constexpr std::int32_t Error_noErr = 0;
    static constexpr std::int32_t Error_haveErr = 1;
    std::int32_t m_Error_noErr = Error_noErr;
    std::int32_t m_Error_haveErr = Error_haveErr;
};

}  // namespace UI::C501_invite
