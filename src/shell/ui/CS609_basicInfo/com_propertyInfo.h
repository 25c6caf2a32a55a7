#pragma once

#include <cstdint>

namespace UI::CS609_basicInfo {

// The page constants of the package's com_propertyInfo; the component itself has no class.
class com_propertyInfo {
  public:
    static constexpr std::int32_t UiStatus_giftOff = 0;
    static constexpr std::int32_t UiStatus_giftOn = 1;
    static constexpr std::int32_t RedeemTitle_close = 0;
    static constexpr std::int32_t RedeemTitle_show = 1;
    std::int32_t m_UiStatus_giftOff = UiStatus_giftOff;
    std::int32_t m_UiStatus_giftOn = UiStatus_giftOn;
    std::int32_t m_RedeemTitle_close = RedeemTitle_close;
    std::int32_t m_RedeemTitle_show = RedeemTitle_show;
};

}  // namespace UI::CS609_basicInfo
