#pragma once

#include <cstdint>

namespace UI::CS603_gameWindows {

// The page constants of the package's com_btnStatus; the component itself has no class.
class com_btnStatus {
  public:
    static constexpr std::int32_t Status_noHelp = 0;
    static constexpr std::int32_t Status_help = 1;
    std::int32_t m_Status_noHelp = Status_noHelp;
    std::int32_t m_Status_help = Status_help;
};

}  // namespace UI::CS603_gameWindows
