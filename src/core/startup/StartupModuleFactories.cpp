/*
 * Defines the makers for the three start-up screens and their controllers, keeping the concrete
 * classes out of the registration tables. MakeCommonInitCtrl, declared in the same header, is not
 * among them.
 */
#include "core/startup/StartupModuleFactories.h"

#include "core/startup/GameLoadingUI.h"
#include "core/startup/GameLoadingUICtrl.h"
#include "core/startup/LoadingUI.h"
#include "core/startup/LoadingUICtrl.h"
#include "core/startup/WaterMaskUI.h"
#include "core/startup/WaterMaskUICtrl.h"

namespace ProjectApp {

// The result converts to a pointer to the base, through which the screen is later deleted, so
// BaseUI needs a virtual destructor. The controller is passed on by reference and stays owned by
// others.
std::unique_ptr<QuorelCore::BaseUI> MakeGameLoadingUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<QuorelCore::GameLoadingUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeWaterMaskUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<QuorelCore::WaterMaskUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeLoadingUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<QuorelCore::LoadingUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameLoadingUICtrl() {
    return std::make_unique<QuorelCore::GameLoadingUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeWaterMaskUICtrl() {
    return std::make_unique<QuorelCore::WaterMaskUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLoadingUICtrl() {
    return std::make_unique<QuorelCore::LoadingUICtrl>();
}

}  // namespace ProjectApp
