#pragma once

#include <string_view>

namespace Mm::Scripts {

// Resource folders of the pictures the cash-out pages name by server text.
struct CustomMultiConfig {
    static constexpr std::string_view NATIONAL_FLAG_URL = "Image/Redeem/National/national_";
    static constexpr std::string_view GIFT_CARD_URL = "Image/Redeem/GiftProvider/bg_gift_";
};

}  // namespace Mm::Scripts
