/*
 * Declares factory functions that return reward-activity objects as owning pointers to four base
 * types: BaseModel, BaseUI, BaseCtrl and BaseUICtrl. Each UI factory has a UICtrl factory with the
 * same stem, and both groups list them in the same order. For one screen the controller is made
 * first, because the UI factory takes it by reference.
 */
#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the reward activities that the registration tables hand
// to the module registry. Each is defined in its class's own source, or beside this header for a
// class that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakeChristmasActivityModel();
// All model factories share this signature without arguments, so a table can hold them as one
// function pointer type.
std::unique_ptr<QuorelCore::BaseModel> MakeDailyTaskModel();
std::unique_ptr<QuorelCore::BaseModel> MakeExitToRetainModel();
std::unique_ptr<QuorelCore::BaseModel> MakeSignInModel();
std::unique_ptr<QuorelCore::BaseModel> MakeSpecialChestModel();
std::unique_ptr<QuorelCore::BaseModel> MakeSpinModel();
std::unique_ptr<QuorelCore::BaseModel> MakeActivityModel();
std::unique_ptr<QuorelCore::BaseModel> MakeBroadcastModel();
std::unique_ptr<QuorelCore::BaseModel> MakeRaffleModel();
// No UI factory shares this stem; the nearest screen is MakeTaskAchievenmentUI, whose spelling
// callers must copy exactly.
std::unique_ptr<QuorelCore::BaseModel> MakeTaskAchievementConfigModel();
// The reference means a controller must already exist, and null cannot be passed. The parameter is
// the base type, so the compiler does not check that a screen gets its own controller: pairing by
// name is up to the caller.
std::unique_ptr<QuorelCore::BaseUI> MakeChristmasActivityUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeDailyTaskUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeExitToRetainUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeInviteUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRewardTrasitionUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSignInUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSpecialChestUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSpecialOffersUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSpinUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeActivityUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeBroadcastUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeLotteryRankUI(QuorelCore::BaseUICtrl& uiCtrl);
// The raffle has one model and one BaseCtrl factory but three screens with its stem: this popup,
// the rules and the main one. Each has its own UICtrl factory.
std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRewardPopUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRulesUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeTicketBannerUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRaffleUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeTaskAchievenmentUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpRuleUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpUI(QuorelCore::BaseUICtrl& uiCtrl);
// These three return BaseCtrl and take no part in the pairing of screens and controllers: a UI
// factory does not accept their result.
std::unique_ptr<QuorelCore::BaseCtrl> MakeRaffleCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeTaskAchievementCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmInviteCtrl();
// Keep this list in step with the UI factories above. A screen without its partner here would have
// no controller to be built from.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeChristmasActivityUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeDailyTaskUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeExitToRetainUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeInviteUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRewardTrasitionUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSignInUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpecialChestUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpecialOffersUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSpinUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeActivityUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeBroadcastUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeLotteryRankUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRewardPopUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRulesUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeTicketBannerUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeTaskAchievenmentUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpRuleUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpUICtrl();

}  // namespace ProjectApp
