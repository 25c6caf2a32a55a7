/*
 * Builds a new object on each call and hands it over as a pointer to its base class, owned by the
 * caller. The class headers are included here because make_unique and the conversion to the base
 * need the full definitions.
 */
#include "native/services/ServiceModuleFactories.h"

#include "native/services/ChannelMsg_CommonCtrl.h"
#include "native/services/IAPCtrl.h"
#include "native/services/InAppCtrl.h"
#include "native/services/InterstitialUI.h"
#include "native/services/InterstitialUICtrl.h"
#include "native/services/MMAdCtrl.h"
#include "native/services/StatisticCtrl.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseUI> MakeInterstitialUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<InterstitialUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMMAdCtrl() {
    // Construction alone does not set MMAdCtrl::Instance(); that happens in OnInit.
    return std::make_unique<MMAdCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeChannelMsg_CommonCtrl() {
    return std::make_unique<ChannelMsg_CommonCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeInAppCtrl() {
    return std::make_unique<InAppCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeIAPCtrl() {
    return std::make_unique<IAPCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeStatisticCtrl() {
    return std::make_unique<StatisticCtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeInterstitialUICtrl() {
    return std::make_unique<InterstitialUICtrl>();
}

}  // namespace ProjectApp
