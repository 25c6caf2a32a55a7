#pragma once

#include <string>

namespace Mm::Scripts {

struct Position3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// The money module's build-time settings.
class CustomConfig {
  public:
    virtual ~CustomConfig() = default;

    bool IsNeedAutoLauncherMain = true;
    bool IsNeedUpdate = true;
    bool IsNeedTranslate = false;
    bool IsShowInterstitialAdInRedeemBack = true;
    bool IsUseInterstitialInterval = true;
    std::string InterstitialAd_GameBack = "interstitial_game_back";
    std::string VideoAd_IndexReward = "INDEX_REWARD";
    std::string TMP_FontPath = "Font/TranslateSDF";
    Position3 FlyGiftCardEndPos{};

    virtual void InitMmConfig() {}
};

// This game's settings of the money module.
class MmFacade : public CustomConfig {
  public:
    bool canUpdate = true;
};

}  // namespace Mm::Scripts
