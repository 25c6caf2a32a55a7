/*
 * Creates the common windows and their controllers behind base-class pointers, a new object on
 * each call. The concrete headers are included here because make_unique and the conversion to the
 * base pointer need the full classes. The caller owns the result and deletes it through the base
 * class, so the base destructors must be virtual.
 */
#include "presentation/windows/WindowModuleFactories.h"

#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/CommonMaskUI.h"
#include "presentation/windows/CommonMaskUICtrl.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "presentation/windows/ConsumeCoinUI.h"
#include "presentation/windows/ConsumeCoinUICtrl.h"
#include "presentation/windows/TipsUI.h"
#include "presentation/windows/TipsUICtrl.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseUI> MakeCommonMaskUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<CommonMaskUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeCommonWindowUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<CommonWindowUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeCommonCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<CommonCongratulationUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeConsumeCoinUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ConsumeCoinUI>(uiCtrl);
}

// This is the plain TipsUI, which does not fill its own part pointers; TipsUICtrl::MakeUI creates
// the derived TipsUIRealize, which does.
std::unique_ptr<QuorelCore::BaseUI> MakeTipsUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TipsUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonMaskUICtrl() {
    return std::make_unique<CommonMaskUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonWindowUICtrl() {
    return std::make_unique<CommonWindowUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonCongratulationUICtrl() {
    return std::make_unique<CommonCongratulationUICtrl>();
}

// Making the controller does not subscribe it to its messages; that happens in its AddListener, as
// in TipsUICtrl.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeConsumeCoinUICtrl() {
    return std::make_unique<ConsumeCoinUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTipsUICtrl() {
    return std::make_unique<TipsUICtrl>();
}

}  // namespace ProjectApp
