#pragma once

#include <string_view>

namespace Mm::Scripts {

// The texts of the invite page.
struct GameStringConst {
    using Text = std::string_view;
    static constexpr Text invite_reward = "Invite Rewards";
    static constexpr Text you_will_get_x_coins = "You will get +{0} coins";
    static constexpr Text You_friend_will_get_x_coins_with_your_invitation_code =
        "You friend will get +{0} coins with your invitation code.";
    static constexpr Text You_have_x_invited_friends_get_x_coins_from_them =
        "You have {0} invited friends Get {1} coins from them!";
    static constexpr Text Input_referral_code_to_get_x_coins =
        "Input referral code to get {0} coins.";
};

}  // namespace Mm::Scripts
