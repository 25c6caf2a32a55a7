#include "activities/ActivityModuleFactories.h"

#include "activities/ActivityModel.h"
#include "activities/ActivityUI.h"
#include "activities/ActivityUICtrl.h"
#include "activities/BroadcastModel.h"
#include "activities/BroadcastUI.h"
#include "activities/BroadcastUICtrl.h"
#include "activities/ChristmasActivityModel.h"
#include "activities/ChristmasActivityUI.h"
#include "activities/ChristmasActivityUICtrl.h"
#include "activities/DailyTaskModel.h"
#include "activities/DailyTaskUI.h"
#include "activities/DailyTaskUICtrl.h"
#include "activities/ExitToRetainModel.h"
#include "activities/ExitToRetainUI.h"
#include "activities/ExitToRetainUICtrl.h"
#include "activities/InviteUI.h"
#include "activities/InviteUICtrl.h"
#include "activities/LotteryRankUI.h"
#include "activities/LotteryRankUICtrl.h"
#include "activities/MmInviteCtrl.h"
#include "activities/RaffleCtrl.h"
#include "activities/RaffleModel.h"
#include "activities/RaffleRewardPopUI.h"
#include "activities/RaffleRewardPopUICtrl.h"
#include "activities/RaffleRulesUI.h"
#include "activities/RaffleRulesUICtrl.h"
#include "activities/RaffleUI.h"
#include "activities/RaffleUICtrl.h"
#include "activities/RewardTrasitionUI.h"
#include "activities/RewardTrasitionUICtrl.h"
#include "activities/SignInModel.h"
#include "activities/SignInUI.h"
#include "activities/SignInUICtrl.h"
#include "activities/SpecialChestModel.h"
#include "activities/SpecialChestUI.h"
#include "activities/SpecialChestUICtrl.h"
#include "activities/SpecialOffersUI.h"
#include "activities/SpecialOffersUICtrl.h"
#include "activities/SpinModel.h"
#include "activities/SpinUI.h"
#include "activities/SpinUICtrl.h"
#include "activities/TaskAchievementConfigModel.h"
#include "activities/TaskAchievementCtrl.h"
#include "activities/TaskAchievenmentUI.h"
#include "activities/TaskAchievenmentUICtrl.h"
#include "activities/TicketBannerUI.h"
#include "activities/TicketBannerUICtrl.h"
#include "activities/WakeUpRuleUI.h"
#include "activities/WakeUpRuleUICtrl.h"
#include "activities/WakeUpUI.h"
#include "activities/WakeUpUICtrl.h"

namespace ProjectApp {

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

std::unique_ptr<QuorelCore::BaseModel> MakeBroadcastModel() {
    return std::make_unique<BroadcastModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeRaffleModel() {
    return std::make_unique<RaffleModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeTaskAchievementConfigModel() {
    return std::make_unique<TaskAchievementConfigModel>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeChristmasActivityUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ChristmasActivityUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeDailyTaskUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<DailyTaskUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeExitToRetainUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ExitToRetainUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeInviteUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<InviteUI>(uiCtrl);
}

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

std::unique_ptr<QuorelCore::BaseUI> MakeBroadcastUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<BroadcastUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeLotteryRankUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<LotteryRankUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRewardPopUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleRewardPopUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleRulesUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleRulesUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeTicketBannerUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TicketBannerUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRaffleUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RaffleUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeTaskAchievenmentUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TaskAchievenmentUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpRuleUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<WakeUpRuleUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeWakeUpUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<WakeUpUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeRaffleCtrl() {
    return std::make_unique<RaffleCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeTaskAchievementCtrl() {
    return std::make_unique<TaskAchievementCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMmInviteCtrl() {
    return std::make_unique<MmInviteCtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeChristmasActivityUICtrl() {
    return std::make_unique<ChristmasActivityUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeDailyTaskUICtrl() {
    return std::make_unique<DailyTaskUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeExitToRetainUICtrl() {
    return std::make_unique<ExitToRetainUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeInviteUICtrl() {
    return std::make_unique<InviteUICtrl>();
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

std::unique_ptr<QuorelCore::BaseUICtrl> MakeActivityUICtrl() {
    return std::make_unique<ActivityUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeBroadcastUICtrl() {
    return std::make_unique<BroadcastUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLotteryRankUICtrl() {
    return std::make_unique<LotteryRankUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRewardPopUICtrl() {
    return std::make_unique<RaffleRewardPopUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleRulesUICtrl() {
    return std::make_unique<RaffleRulesUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTicketBannerUICtrl() {
    return std::make_unique<TicketBannerUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRaffleUICtrl() {
    return std::make_unique<RaffleUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTaskAchievenmentUICtrl() {
    return std::make_unique<TaskAchievenmentUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpRuleUICtrl() {
    return std::make_unique<WakeUpRuleUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeWakeUpUICtrl() {
    return std::make_unique<WakeUpUICtrl>();
}

}  // namespace ProjectApp
