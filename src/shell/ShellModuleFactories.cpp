/*
 * Builds the shell's models, screens and controllers and returns each as a unique_ptr to its base,
 * so the caller becomes the owner. The concrete classes are included here because make_unique
 * needs their full definitions, while users of the header get by with the base types. Construction
 * is all that happens here; lookups of models and message listeners belong to the objects' later
 * life-cycle calls.
 */
#include "shell/ShellModuleFactories.h"

#include "shell/MainModel.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ModuleControlCtrl.h"
#include "shell/TitleBarModel.h"
#include "shell/TitleBarUI.h"
#include "shell/TitleBarUICtrl.h"
#include "shell/contact/ContactUsUI.h"
#include "shell/contact/ContactUsUICtrl.h"
#include "shell/profile/ProfileModel.h"
#include "shell/profile/ProfileUI.h"
#include "shell/profile/ProfileUICtrl.h"
#include "shell/profile/SettingModel.h"
#include "shell/profile/SettingUI.h"
#include "shell/profile/SettingUICtrl.h"
#include "shell/rating/FeedBackUI.h"
#include "shell/rating/FeedBackUICtrl.h"
#include "shell/rating/FullRateUI.h"
#include "shell/rating/FullRateUICtrl.h"
#include "shell/rating/RateUsUI.h"
#include "shell/rating/RateUsUICtrl.h"

namespace ProjectApp {

// MainUI and MainUICtrl look this model up under the name "MainModel" and cast it to MainModel, so
// a different class registered there would leave their model pointers null.
std::unique_ptr<QuorelCore::BaseModel> MakeMainModel() {
    return std::make_unique<MainModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeProfileModel() {
    return std::make_unique<ProfileModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeSettingModel() {
    return std::make_unique<SettingModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeTitleBarModel() {
    return std::make_unique<TitleBarModel>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeContactUsUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ContactUsUI>(uiCtrl);
}

// The controller passed in has to be a MainUICtrl, because the constructor casts to that type. The
// result must also move into a shared_ptr before a click arrives, since OnBtnClick calls
// shared_from_this.
std::unique_ptr<QuorelCore::BaseUI> MakeMainUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<MainUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeProfileUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ProfileUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeFeedBackUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<FeedBackUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeFullRateUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<FullRateUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRateUsUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RateUsUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSettingUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SettingUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeTitleBarUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TitleBarUI>(uiCtrl);
}

// Construction alone does not make the object reachable through ModuleControlCtrl::Instance(); its
// OnInit does that.
std::unique_ptr<QuorelCore::BaseCtrl> MakeModuleControlCtrl() {
    return std::make_unique<ModuleControlCtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeContactUsUICtrl() {
    return std::make_unique<ContactUsUICtrl>();
}

// The flag that limits the game-start pop-ups to one round lives in the controller object, so a
// second controller would send them again.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeMainUICtrl() {
    return std::make_unique<MainUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeProfileUICtrl() {
    return std::make_unique<ProfileUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeFeedBackUICtrl() {
    return std::make_unique<FeedBackUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeFullRateUICtrl() {
    return std::make_unique<FullRateUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRateUsUICtrl() {
    return std::make_unique<RateUsUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSettingUICtrl() {
    return std::make_unique<SettingUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTitleBarUICtrl() {
    return std::make_unique<TitleBarUICtrl>();
}

}  // namespace ProjectApp
