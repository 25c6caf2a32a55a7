/*
 * Builds the reward activities' models, screens and controllers and returns each as a pointer to
 * its base class. The concrete headers are included here because make_unique needs complete types,
 * while callers of the factories see only the base types. A screen is built from a reference to
 * its controller, so the controller's factory has to run first. Nothing is cached or shared: every
 * call makes a new object that the caller owns.
 */
#include "activities/ActivityModuleFactories.h"

#include "activities/exit/ExitToRetainModel.h"
#include "activities/exit/ExitToRetainUI.h"
#include "activities/exit/ExitToRetainUICtrl.h"
#include "activities/flight/RewardTrasitionUI.h"
#include "activities/flight/RewardTrasitionUICtrl.h"
#include "activities/hub/ActivityModel.h"
#include "activities/hub/ActivityUI.h"
#include "activities/hub/ActivityUICtrl.h"
#include "activities/invite/MmInviteCtrl.h"
#include "activities/offers/SpecialChestModel.h"
#include "activities/offers/SpecialChestUI.h"
#include "activities/offers/SpecialChestUICtrl.h"
#include "activities/offers/SpecialOffersUI.h"
#include "activities/offers/SpecialOffersUICtrl.h"
#include "activities/seasonal/ChristmasActivityModel.h"
#include "activities/seasonal/ChristmasActivityUI.h"
#include "activities/seasonal/ChristmasActivityUICtrl.h"
#include "activities/signin/SignInModel.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "activities/spin/SpinModel.h"
#include "activities/spin/SpinUI.h"
#include "activities/spin/SpinUICtrl.h"
#include "activities/tasks/DailyTaskModel.h"
#include "activities/tasks/DailyTaskUI.h"
#include "activities/tasks/DailyTaskUICtrl.h"

namespace ProjectApp {

// The returned pointer converts from the concrete model to BaseModel, so the object is later
// deleted through the base type. That holds for the other factories here with their own bases, and
// it requires those bases to have virtual destructors.
std::unique_ptr<QuorelCore::BaseModel> MakeChristmasActivityModel() {
    return std::make_unique<ChristmasActivityModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeDailyTaskModel() {
    return std::make_unique<DailyTaskModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeExitToRetainModel() {
    return std::make_unique<ExitToRetainModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeSignInModel() {
    return std::make_unique<SignInModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeSpecialChestModel() {
    return std::make_unique<SpecialChestModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeSpinModel() {
    return std::make_unique<SpinModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeActivityModel() {
    return std::make_unique<ActivityModel>();
}

// The controller arrives as the base type and goes straight to the constructor. No check ties it
// to this screen: a SpinUICtrl passed here would compile just as well.
std::unique_ptr<QuorelCore::BaseUI> MakeChristmasActivityUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ChristmasActivityUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeDailyTaskUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<DailyTaskUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeExitToRetainUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ExitToRetainUI>(uiCtrl);
}

// This screen has a controller factory below but no model factory of the same name; the same is
// true of SpecialOffers.
std::unique_ptr<QuorelCore::BaseUI> MakeRewardTrasitionUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RewardTrasitionUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSignInUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SignInUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSpecialChestUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SpecialChestUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSpecialOffersUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SpecialOffersUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSpinUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SpinUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeActivityUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ActivityUI>(uiCtrl);
}

// Returns a BaseCtrl, not a BaseUICtrl, so the result cannot be handed to the screen factories
// above, which take a BaseUICtrl reference.
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmInviteCtrl() {
    return std::make_unique<MmInviteCtrl>();
}

// The controller factories take no arguments, which lets a controller exist before its screen. To
// open a screen by hand, keep this result alive and pass the object it points to into the matching
// UI factory.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeChristmasActivityUICtrl() {
    return std::make_unique<ChristmasActivityUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeDailyTaskUICtrl() {
    return std::make_unique<DailyTaskUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeExitToRetainUICtrl() {
    return std::make_unique<ExitToRetainUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRewardTrasitionUICtrl() {
    return std::make_unique<RewardTrasitionUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSignInUICtrl() {
    return std::make_unique<SignInUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpecialChestUICtrl() {
    return std::make_unique<SpecialChestUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpecialOffersUICtrl() {
    return std::make_unique<SpecialOffersUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpinUICtrl() {
    return std::make_unique<SpinUICtrl>();
}

// A new activity with a screen needs its factories both here and in the header, with identical
// names and signatures; a mismatch shows up only when a caller is linked.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeActivityUICtrl() {
    return std::make_unique<ActivityUICtrl>();
}

}  // namespace ProjectApp
