#pragma once

namespace ProjectApp {

// The build's fixed switches of the optional features and common screens;
// their controllers and models test them before they set themselves up.
struct CommonConfig {
    static constexpr bool ActivityUI = true;
    static constexpr bool BasicInfoUI = false;
    static constexpr bool BroadcastUI = false;
    static constexpr bool CheckInUI = false;
    static constexpr bool CongratulationUI = false;
    static constexpr bool InviteUI = false;
    static constexpr bool LoadingUI = true;
    static constexpr bool RaffleUI = true;
    static constexpr bool GameLoadingUI = true;
    static constexpr bool LoginUI = true;
    static constexpr bool ReconnectUI = true;
    static constexpr bool UpdataUI = true;
    static constexpr bool WaterMaskUI = true;
    static constexpr bool FeedBackUI = true;
    static constexpr bool RateUsUI = true;
    static constexpr bool RedeemUI = false;
    static constexpr bool RewardAniUI = true;
    static constexpr bool TaskAchievementUI = true;
    static constexpr bool TipsUI = true;
    static constexpr bool WakeUpUI = true;
    static constexpr bool PayPalTrialUI = false;
    static constexpr bool GooglePlayCardUI = false;
    static constexpr bool AmazonSNSUI = false;
    static constexpr bool PPRedeemUI = false;
};

}  // namespace ProjectApp
