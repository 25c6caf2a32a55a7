#pragma once

#include <cstdint>

namespace UI::CS603_gameWindows {

// The page constants of the package's com_buttomStatus; the component itself has no class.
class com_buttomStatus {
  public:
    static constexpr std::int32_t ShowStatus_showMust = 0;
    static constexpr std::int32_t ShowStatus_showNeed = 1;
    std::int32_t m_ShowStatus_showMust = ShowStatus_showMust;
    std::int32_t m_ShowStatus_showNeed = ShowStatus_showNeed;
};

}  // namespace UI::CS603_gameWindows
