/*
 * Connects the generated-style package binders with the names of their UI packages and tells UIMgr
 * which packages are common. One constant table holds the pairs; AutoRegisterBinder walks it and
 * calls each binder, while PackageBinders lets other code read the same rows.
 * AutoRegisterCommonPackage is separate from the table and passes its own short list on through
 * AddPackages. At start-up ManagerBaseRegister::RegisterData runs the binders first and the common
 * packages after them.
 */
#include "core/startup/UIMgrRegister.h"

#include "activities/binders/C502_wakeUpBinder.h"
#include "activities/binders/C504_raffleBinder.h"
#include "activities/binders/CS601_taskAchievementsBinder.h"
#include "activities/binders/CS606_sprintActivityBinder.h"
#include "activities/binders/CS607_broadcastBinder.h"
#include "activities/binders/MM202_rewardAniBinder.h"
#include "activities/binders/MM302_dailySignInBinder.h"
#include "activities/binders/MM306_dailyTaskBinder.h"
#include "activities/binders/MM501_inviteBinder.h"
#include "activities/binders/MM504_spinBinder.h"
#include "activities/binders/MM506_SpecialOffersPanelBinder.h"
#include "activities/binders/MM509_exitToRetainBinder.h"
#include "activities/binders/MM510_ChristmasActivityBinder.h"
#include "money/binders/CS610_paypalTrialBinder.h"
#include "money/binders/CS611_googleplayCardBinder.h"
#include "money/binders/CS613_pp_redeemBinder.h"
#include "money/binders/MM502_redeemBinder.h"
#include "money/binders/MM511_PaypalByTimerBinder.h"
#include "money/binders/MM512_PaypleRedeemBinder.h"
#include "native/services/binders/D115_interstitialAnimBinder.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/screens/binders/G001_topBarBinder.h"
#include "puzzle/screens/binders/G002_getPropWindowBinder.h"
#include "puzzle/screens/binders/G003_hammerPropBinder.h"
#include "puzzle/screens/binders/G004_brushPropBinder.h"
#include "puzzle/screens/binders/G005_gameOverBinder.h"
#include "puzzle/screens/binders/G006_gameSettingBinder.h"
#include "puzzle/screens/binders/G007_helpBinder.h"
#include "puzzle/screens/binders/G008_propPushBinder.h"
#include "puzzle/screens/binders/G009_passRewardBinder.h"
#include "puzzle/screens/binders/G105_passLevelBinder.h"
#include "puzzle/screens/binders/G501_encourageBinder.h"
#include "puzzle/screens/binders/G502_randomChestBinder.h"
#include "puzzle/screens/binders/G503_longTermRewardBinder.h"
#include "puzzle/screens/binders/MM307_FlightRewardBinder.h"
#include "shell/binders/A000_commonBinder.h"
#include "shell/binders/A001_commonModuleBinder.h"
#include "shell/binders/C505_tipsBinder.h"
#include "shell/binders/CS603_gameWindowsBinder.h"
#include "shell/binders/CS608_loadingBinder.h"
#include "shell/binders/CS612_amazon_snsBinder.h"
#include "shell/binders/MM101_basicInfoBinder.h"
#include "shell/binders/MM201_consumeCoinAniBinder.h"
#include "shell/binders/MM203_congratulationBinder.h"
#include "shell/binders/MM303_rateUsBinder.h"
#include "shell/binders/MM304_commonWindowBinder.h"
#include "shell/binders/MM307_contactUsBinder.h"
#include "shell/binders/MM503_profileBinder.h"
#include "shell/binders/MM507_commonMaskBinder.h"
#include "shell/binders/MM508_mainBinder.h"
#include "shell/binders/font_wordartBinder.h"

namespace ProjectApp {
namespace {

// Each of the 50 rows gives a package name and the address of its binder's BindAll. In each row
// the name is also the namespace under UI and the stem of the binder class, as in MM504_spin, so a
// new package needs its include above and one row here. The number alone does not identify a
// package: MM307_contactUs and MM307_FlightReward share theirs. Being constexpr, the table is
// ready before any code runs, so reading it does not depend on the order in which static objects
// are set up.
constexpr UIMgrRegister::PackageBinder packageBinders[] = {
    {"C502_wakeUp", &UI::C502_wakeUp::C502_wakeUpBinder::BindAll},
    {"C504_raffle", &UI::C504_raffle::C504_raffleBinder::BindAll},
    {"CS601_taskAchievements", &UI::CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll},
    {"CS606_sprintActivity", &UI::CS606_sprintActivity::CS606_sprintActivityBinder::BindAll},
    {"CS607_broadcast", &UI::CS607_broadcast::CS607_broadcastBinder::BindAll},
    {"CS610_paypalTrial", &UI::CS610_paypalTrial::CS610_paypalTrialBinder::BindAll},
    {"CS611_googleplayCard", &UI::CS611_googleplayCard::CS611_googleplayCardBinder::BindAll},
    {"CS612_amazon_sns", &UI::CS612_amazon_sns::CS612_amazon_snsBinder::BindAll},
    {"CS613_pp_redeem", &UI::CS613_pp_redeem::CS613_pp_redeemBinder::BindAll},
    {"A000_common", &UI::A000_common::A000_commonBinder::BindAll},
    {"A001_commonModule", &UI::A001_commonModule::A001_commonModuleBinder::BindAll},
    {"C505_tips", &UI::C505_tips::C505_tipsBinder::BindAll},
    {"CS603_gameWindows", &UI::CS603_gameWindows::CS603_gameWindowsBinder::BindAll},
    {"CS608_loading", &UI::CS608_loading::CS608_loadingBinder::BindAll},
    {"font_wordart", &UI::font_wordart::font_wordartBinder::BindAll},
    {"G001_topBar", &UI::G001_topBar::G001_topBarBinder::BindAll},
    {"G002_getPropWindow", &UI::G002_getPropWindow::G002_getPropWindowBinder::BindAll},
    {"G003_hammerProp", &UI::G003_hammerProp::G003_hammerPropBinder::BindAll},
    {"G004_brushProp", &UI::G004_brushProp::G004_brushPropBinder::BindAll},
    {"G005_gameOver", &UI::G005_gameOver::G005_gameOverBinder::BindAll},
    {"G006_gameSetting", &UI::G006_gameSetting::G006_gameSettingBinder::BindAll},
    {"G007_help", &UI::G007_help::G007_helpBinder::BindAll},
    {"G008_propPush", &UI::G008_propPush::G008_propPushBinder::BindAll},
    {"G009_passReward", &UI::G009_passReward::G009_passRewardBinder::BindAll},
    {"G105_passLevel", &UI::G105_passLevel::G105_passLevelBinder::BindAll},
    {"D115_interstitialAnim", &UI::D115_interstitialAnim::D115_interstitialAnimBinder::BindAll},
    {"G501_encourage", &UI::G501_encourage::G501_encourageBinder::BindAll},
    {"G502_randomChest", &UI::G502_randomChest::G502_randomChestBinder::BindAll},
    {"G503_longTermReward", &UI::G503_longTermReward::G503_longTermRewardBinder::BindAll},
    {"MM101_basicInfo", &UI::MM101_basicInfo::MM101_basicInfoBinder::BindAll},
    {"MM201_consumeCoinAni", &UI::MM201_consumeCoinAni::MM201_consumeCoinAniBinder::BindAll},
    {"MM202_rewardAni", &UI::MM202_rewardAni::MM202_rewardAniBinder::BindAll},
    {"MM203_congratulation", &UI::MM203_congratulation::MM203_congratulationBinder::BindAll},
    {"MM302_dailySignIn", &UI::MM302_dailySignIn::MM302_dailySignInBinder::BindAll},
    {"MM303_rateUs", &UI::MM303_rateUs::MM303_rateUsBinder::BindAll},
    {"MM304_commonWindow", &UI::MM304_commonWindow::MM304_commonWindowBinder::BindAll},
    {"MM306_dailyTask", &UI::MM306_dailyTask::MM306_dailyTaskBinder::BindAll},
    {"MM307_contactUs", &UI::MM307_contactUs::MM307_contactUsBinder::BindAll},
    {"MM307_FlightReward", &UI::MM307_FlightReward::MM307_FlightRewardBinder::BindAll},
    {"MM501_invite", &UI::MM501_invite::MM501_inviteBinder::BindAll},
    {"MM502_redeem", &UI::MM502_redeem::MM502_redeemBinder::BindAll},
    {"MM503_profile", &UI::MM503_profile::MM503_profileBinder::BindAll},
    {"MM504_spin", &UI::MM504_spin::MM504_spinBinder::BindAll},
    {"MM506_SpecialOffersPanel",
     &UI::MM506_SpecialOffersPanel::MM506_SpecialOffersPanelBinder::BindAll},
    {"MM507_commonMask", &UI::MM507_commonMask::MM507_commonMaskBinder::BindAll},
    {"MM508_main", &UI::MM508_main::MM508_mainBinder::BindAll},
    {"MM509_exitToRetain", &UI::MM509_exitToRetain::MM509_exitToRetainBinder::BindAll},
    {"MM510_ChristmasActivity",
     &UI::MM510_ChristmasActivity::MM510_ChristmasActivityBinder::BindAll},
    {"MM511_PaypalByTimer", &UI::MM511_PaypalByTimer::MM511_PaypalByTimerBinder::BindAll},
    {"MM512_PaypleRedeem", &UI::MM512_PaypleRedeem::MM512_PaypleRedeemBinder::BindAll},
};

}  // namespace

// Gives a view of the table, not a copy. The array has static storage, so the span stays valid for
// the whole run, and its elements are const, so a caller can read the rows but not change them.
std::span<const UIMgrRegister::PackageBinder> UIMgrRegister::PackageBinders() {
    return packageBinders;
}

// Runs the binders from top to bottom of the table, C502_wakeUp first and MM512_PaypleRedeem last.
// The package names play no part here; they serve readers of PackageBinders.
void UIMgrRegister::AutoRegisterBinder() {
    for (const PackageBinder& binder : packageBinders) {
        // Called without a check for null, so a row must not be added without its function.
        binder.bindAll();
    }
}

// Both names also stand in the binder table, but nothing ties the two places together: a package
// renamed there has to be renamed here by hand. The braces make a temporary vector of strings that
// lives until AddPackages returns.
void UIMgrRegister::AutoRegisterCommonPackage() {
    AddPackages({"A000_common", "A001_commonModule"});
}

// The one place in this class that touches UIMgr, so other lists of common packages can go the
// same way. The names are passed on as they come, without a look at the binder table: a misspelt
// name is not caught here, and an empty list is still handed over.
void UIMgrRegister::AddPackages(const std::vector<std::string>& packageNames) {
    QuorelCore::UIMgr::Instance()->RegisterCommonPackages(packageNames);
}

}  // namespace ProjectApp
