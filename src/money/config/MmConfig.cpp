#include "money/config/MmConfig.h"

#include "money/config/AdsConfig.h"

namespace Mm::Scripts {

void MmConfig::InitConfig() {
    customConfig = std::make_unique<MmFacade>();
    AdsConfig::InterstitialAd_GameBack = customConfig->InterstitialAd_GameBack;
    AdsConfig::VideoAd_IndexReward = customConfig->VideoAd_IndexReward;
}

}  // namespace Mm::Scripts
