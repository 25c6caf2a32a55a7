#pragma once

#include <array>
#include <string>

#include "money/config/PpCardListItems.h"

namespace ProjectApp::Data {
struct PpCardVO;
}  // namespace ProjectApp::Data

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

    // The card's three conditions (active days, levels, videos) with the player's progress.
    virtual std::array<PpCardTaskItemData, 3> CustomTaskListData(
        const ProjectApp::Data::PpCardVO& row) const;
    // The same three conditions as steps, each target in red.
    virtual std::array<PpCardTipsItemData, 3> CustomTipsListData(
        const ProjectApp::Data::PpCardVO& row) const;
    virtual std::array<std::string, 3> CustomTipsImagePath() const;
};

// This game's settings of the money module.
class MmFacade : public CustomConfig {
  public:
    bool canUpdate = true;
};

}  // namespace Mm::Scripts
