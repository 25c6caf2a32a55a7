#include "core/startup/ModuleMgrRegister.h"

#include <memory>
#include <string_view>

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
#include "core/module/ModuleMgr.h"
#include "core/startup/CommonInitCtrl.h"
#include "core/startup/GameLoadingUI.h"
#include "core/startup/GameLoadingUICtrl.h"
#include "core/startup/LoadingUI.h"
#include "core/startup/LoadingUICtrl.h"
#include "core/startup/WaterMaskUI.h"
#include "core/startup/WaterMaskUICtrl.h"
#include "data/state/PreferencesDataReadyCtrl.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/BalanceCtrl.h"
#include "money/BalanceModel.h"
#include "money/BalanceUI.h"
#include "money/BalanceUICtrl.h"
#include "money/EmailDescUI.h"
#include "money/EmailDescUICtrl.h"
#include "money/GPCardCongratulationModel.h"
#include "money/GPCardCongratulationUI.h"
#include "money/GPCardCongratulationUICtrl.h"
#include "money/GPCardExchangeModel.h"
#include "money/GPCardExchangeUI.h"
#include "money/GPCardExchangeUICtrl.h"
#include "money/GiftOffRedeemUI.h"
#include "money/GiftWalletUI.h"
#include "money/GiftWalletUICtrl.h"
#include "money/GpCardCtrl.h"
#include "money/MMCtrl.h"
#include "money/MmGlobalCtrl.h"
#include "money/MmLoginInfoCtrl.h"
#include "money/MmRedeemCtrl.h"
#include "money/MmUIToolCtrl.h"
#include "money/PPCardCtrl.h"
#include "money/PPRedeemUI.h"
#include "money/PPRedeemUICtrl.h"
#include "money/PayPalTrialFriendsModel.h"
#include "money/PayPalTrialFriendsUI.h"
#include "money/PayPalTrialFriendsUICtrl.h"
#include "money/PayPalTrialModel.h"
#include "money/PayPalTrialUI.h"
#include "money/PayPalTrialUICtrl.h"
#include "money/PaypalByTimerUI.h"
#include "money/PaypalByTimerUICtrl.h"
#include "money/PaypalinputEmailUI.h"
#include "money/PaypalinputEmailUICtrl.h"
#include "money/PaypleBalanceUI.h"
#include "money/PaypleBalanceUICtrl.h"
#include "money/PaypleCongratulationsUI.h"
#include "money/PaypleCongratulationsUICtrl.h"
#include "money/PaypleHelpUI.h"
#include "money/PaypleHelpUICtrl.h"
#include "money/PaypleInputEmailUI.h"
#include "money/PaypleInputEmailUICtrl.h"
#include "money/PaypleRedeemModel.h"
#include "money/PaypleRedeemUI.h"
#include "money/PaypleRedeemUICtrl.h"
#include "money/RedeemLoginUI.h"
#include "money/RedeemLoginUICtrl.h"
#include "money/RedeemModel.h"
#include "money/RedeemUI.h"
#include "money/RedeemUICtrl.h"
#include "money/VideoByRedeemUI.h"
#include "money/VideoByRedeemUICtrl.h"
#include "native/services/ChannelMsg_CommonCtrl.h"
#include "native/services/IAPCtrl.h"
#include "native/services/InAppCtrl.h"
#include "native/services/InterstitialUI.h"
#include "native/services/InterstitialUICtrl.h"
#include "native/services/MMAdCtrl.h"
#include "native/services/StatisticCtrl.h"
#include "net/CountryListDialogUI.h"
#include "net/CountryListDialogUICtrl.h"
#include "net/GetVerifyCodeUI.h"
#include "net/GetVerifyCodeUICtrl.h"
#include "net/HeartBeatCtrl.h"
#include "net/InfoCtrl.h"
#include "net/LoginCtrl.h"
#include "net/LoginUI.h"
#include "net/LoginUICtrl.h"
#include "net/NetTimerCtrl.h"
#include "net/NetTimerModel.h"
#include "net/NetworkErrorCtrl.h"
#include "net/NetworkErrorModel.h"
#include "net/NetworkErrorUI.h"
#include "net/NetworkErrorUICtrl.h"
#include "net/OfflineTimeCtrl.h"
#include "net/ReconnectCtrl.h"
#include "net/ReconnectUI.h"
#include "net/ReconnectUICtrl.h"
#include "net/UpdataUI.h"
#include "net/UpdataUICtrl.h"
#include "net/UserSessionCtrl.h"
#include "net/VerifyCodeUI.h"
#include "net/VerifyCodeUICtrl.h"
#include "net/WeakNetworkCtrl.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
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
#include "puzzle/board/PropLimitCtrl.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/LongTermRewardModel.h"
#include "puzzle/rewards/LongTermRewardUI.h"
#include "puzzle/rewards/LongTermRewardUICtrl.h"
#include "puzzle/rewards/PassLevelRewardUI.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/rewards/RandomChestModel.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/rewards/SuperEliminationModel.h"
#include "puzzle/rewards/SuperEliminationUI.h"
#include "puzzle/rewards/SuperEliminationUICtrl.h"
#include "puzzle/screens/BrushPropUI.h"
#include "puzzle/screens/BrushPropUICtrl.h"
#include "puzzle/screens/EncourageUI.h"
#include "puzzle/screens/EncourageUICtrl.h"
#include "puzzle/screens/FlightItemUI.h"
#include "puzzle/screens/FlightItemUICtrl.h"
#include "puzzle/screens/GameOverUI.h"
#include "puzzle/screens/GameOverUICtrl.h"
#include "puzzle/screens/GameSettingUI.h"
#include "puzzle/screens/GameSettingUICtrl.h"
#include "puzzle/screens/GetPropWindowUI.h"
#include "puzzle/screens/GetPropWindowUICtrl.h"
#include "puzzle/screens/HammerPropUI.h"
#include "puzzle/screens/HammerPropUICtrl.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/PassRewardUI.h"
#include "puzzle/screens/PassRewardUICtrl.h"
#include "puzzle/screens/PropPushUI.h"
#include "puzzle/screens/PropPushUICtrl.h"
#include "puzzle/screens/PropUI.h"
#include "puzzle/screens/TopBarUI.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "shell/ContactUsUI.h"
#include "shell/ContactUsUICtrl.h"
#include "shell/FeedBackUI.h"
#include "shell/FeedBackUICtrl.h"
#include "shell/FullRateUI.h"
#include "shell/FullRateUICtrl.h"
#include "shell/MainModel.h"
#include "shell/MainUI.h"
#include "shell/MainUICtrl.h"
#include "shell/ModuleControlCtrl.h"
#include "shell/ProfileModel.h"
#include "shell/ProfileUI.h"
#include "shell/ProfileUICtrl.h"
#include "shell/RateUsUI.h"
#include "shell/RateUsUICtrl.h"
#include "shell/SettingModel.h"
#include "shell/SettingUI.h"
#include "shell/SettingUICtrl.h"
#include "shell/TitleBarModel.h"
#include "shell/TitleBarUI.h"
#include "shell/TitleBarUICtrl.h"

namespace ProjectApp {
namespace {

using QuorelCore::ModuleMgr;

template <class T>
void AddModel(std::string_view name) {
    ModuleMgr::Instance()->AddModel(name, std::make_unique<T>());
}

template <class T>
void AddUIType(std::string_view name) {
    ModuleMgr::Instance()->AddUIType(name, ModuleMgr::UITypeOf<T>());
}

template <class T>
void AddCtrl(std::string_view name) {
    ModuleMgr::Instance()->AddCtrl(name, std::make_unique<T>());
}

template <class T>
void AddUICtrl(std::string_view name) {
    ModuleMgr::Instance()->AddUICtrl(name, std::make_unique<T>());
}

}  // namespace

void ModuleMgrRegister::AutoRegisterModel() {
    AddModel<ChristmasActivityModel>("ChristmasActivityModel");
    AddModel<LongTermRewardModel>("LongTermRewardModel");
    AddModel<RandomChestModel>("RandomChestModel");
    AddModel<SuperEliminationModel>("SuperEliminationModel");
    AddModel<DailyTaskModel>("DailyTaskModel");
    AddModel<ExitToRetainModel>("ExitToRetainModel");
    AddModel<MainModel>("MainModel");
    AddModel<PaypleRedeemModel>("PaypleRedeemModel");
    AddModel<BalanceModel>("BalanceModel");
    AddModel<ProfileModel>("ProfileModel");
    AddModel<RedeemModel>("RedeemModel");
    AddModel<SettingModel>("SettingModel");
    AddModel<SignInModel>("SignInModel");
    AddModel<SpecialChestModel>("SpecialChestModel");
    AddModel<SpinModel>("SpinModel");
    AddModel<TitleBarModel>("TitleBarModel");
    AddModel<ActivityModel>("ActivityModel");
    AddModel<BroadcastModel>("BroadcastModel");
    AddModel<GPCardCongratulationModel>("GPCardCongratulationModel");
    AddModel<GPCardExchangeModel>("GPCardExchangeModel");
    AddModel<PayPalTrialModel>("PayPalTrialModel");
    AddModel<PayPalTrialFriendsModel>("PayPalTrialFriendsModel");
    AddModel<RaffleModel>("RaffleModel");
    AddModel<TaskAchievementConfigModel>("TaskAchievementConfigModel");
    AddModel<InfoModel>("InfoModel");
    AddModel<LoginModel>("LoginModel");
    AddModel<NetTimerModel>("NetTimerModel");
    AddModel<NetworkErrorModel>("NetworkErrorModel");
}

void ModuleMgrRegister::AutoRegisterUIType() {
    AddUIType<ChristmasActivityUI>("ChristmasActivityUI");
    AddUIType<BrushPropUI>("BrushPropUI");
    AddUIType<EncourageUI>("EncourageUI");
    AddUIType<FlightItemUI>("FlightItemUI");
    AddUIType<GameOverUI>("GameOverUI");
    AddUIType<GameSettingUI>("GameSettingUI");
    AddUIType<GetPropWindowUI>("GetPropWindowUI");
    AddUIType<HammerPropUI>("HammerPropUI");
    AddUIType<HelpUI>("HelpUI");
    AddUIType<LongTermRewardUI>("LongTermRewardUI");
    AddUIType<PassRewardUI>("PassRewardUI");
    AddUIType<PropPushUI>("PropPushUI");
    AddUIType<ChestUI>("ChestUI");
    AddUIType<PropUI>("PropUI");
    AddUIType<SuperEliminationUI>("SuperEliminationUI");
    AddUIType<TopBarUI>("TopBarUI");
    AddUIType<CommonMaskUI>("CommonMaskUI");
    AddUIType<CommonWindowUI>("CommonWindowUI");
    AddUIType<CommonCongratulationUI>("CommonCongratulationUI");
    AddUIType<ConsumeCoinUI>("ConsumeCoinUI");
    AddUIType<ContactUsUI>("ContactUsUI");
    AddUIType<DailyTaskUI>("DailyTaskUI");
    AddUIType<ExitToRetainUI>("ExitToRetainUI");
    AddUIType<InterstitialUI>("InterstitialUI");
    AddUIType<InviteUI>("InviteUI");
    AddUIType<MainUI>("MainUI");
    AddUIType<PassLevelRewardUI>("PassLevelRewardUI");
    AddUIType<EmailDescUI>("EmailDescUI");
    AddUIType<PaypalByTimerUI>("PaypalByTimerUI");
    AddUIType<PaypalinputEmailUI>("PaypalinputEmailUI");
    AddUIType<VideoByRedeemUI>("VideoByRedeemUI");
    AddUIType<PaypleBalanceUI>("PaypleBalanceUI");
    AddUIType<PaypleCongratulationsUI>("PaypleCongratulationsUI");
    AddUIType<PaypleHelpUI>("PaypleHelpUI");
    AddUIType<PaypleInputEmailUI>("PaypleInputEmailUI");
    AddUIType<PaypleRedeemUI>("PaypleRedeemUI");
    AddUIType<BalanceUI>("BalanceUI");
    AddUIType<ProfileUI>("ProfileUI");
    AddUIType<FeedBackUI>("FeedBackUI");
    AddUIType<FullRateUI>("FullRateUI");
    AddUIType<RateUsUI>("RateUsUI");
    AddUIType<GiftWalletUI>("GiftWalletUI");
    AddUIType<RedeemLoginUI>("RedeemLoginUI");
    AddUIType<GiftOffRedeemUI>("GiftOffRedeemUI");
    AddUIType<RedeemUI>("RedeemUI");
    AddUIType<RewardTrasitionUI>("RewardTrasitionUI");
    AddUIType<SettingUI>("SettingUI");
    AddUIType<SignInUI>("SignInUI");
    AddUIType<SpecialChestUI>("SpecialChestUI");
    AddUIType<SpecialOffersUI>("SpecialOffersUI");
    AddUIType<SpinUI>("SpinUI");
    AddUIType<TipsUI>("TipsUI");
    AddUIType<TitleBarUI>("TitleBarUI");
    AddUIType<ActivityUI>("ActivityUI");
    AddUIType<GetVerifyCodeUI>("GetVerifyCodeUI");
    AddUIType<CountryListDialogUI>("CountryListDialogUI");
    AddUIType<VerifyCodeUI>("VerifyCodeUI");
    AddUIType<BroadcastUI>("BroadcastUI");
    AddUIType<QuorelCore::GameLoadingUI>("GameLoadingUI");
    AddUIType<LoginUI>("LoginUI");
    AddUIType<ReconnectUI>("ReconnectUI");
    AddUIType<UpdataUI>("UpdataUI");
    AddUIType<QuorelCore::WaterMaskUI>("WaterMaskUI");
    AddUIType<GPCardCongratulationUI>("GPCardCongratulationUI");
    AddUIType<GPCardExchangeUI>("GPCardExchangeUI");
    AddUIType<QuorelCore::LoadingUI>("LoadingUI");
    AddUIType<NetworkErrorUI>("NetworkErrorUI");
    AddUIType<PayPalTrialUI>("PayPalTrialUI");
    AddUIType<PayPalTrialFriendsUI>("PayPalTrialFriendsUI");
    AddUIType<PPRedeemUI>("PPRedeemUI");
    AddUIType<LotteryRankUI>("LotteryRankUI");
    AddUIType<RaffleRewardPopUI>("RaffleRewardPopUI");
    AddUIType<RaffleRulesUI>("RaffleRulesUI");
    AddUIType<TicketBannerUI>("TicketBannerUI");
    AddUIType<RaffleUI>("RaffleUI");
    AddUIType<TaskAchievenmentUI>("TaskAchievenmentUI");
    AddUIType<WakeUpRuleUI>("WakeUpRuleUI");
    AddUIType<WakeUpUI>("WakeUpUI");
}

void ModuleMgrRegister::AutoRegisterCtrl() {
    AddCtrl<MMAdCtrl>("MMAdCtrl");
    AddCtrl<MMCtrl>("MMCtrl");
    AddCtrl<ChannelMsg_CommonCtrl>("ChannelMsg_CommonCtrl");
    AddCtrl<CommonInitCtrl>("CommonInitCtrl");
    AddCtrl<InAppCtrl>("InAppCtrl");
    AddCtrl<PreferencesDataReadyCtrl>("PreferencesDataReadyCtrl");
    AddCtrl<RaffleCtrl>("RaffleCtrl");
    AddCtrl<TaskAchievementCtrl>("TaskAchievementCtrl");
    AddCtrl<HeartBeatCtrl>("HeartBeatCtrl");
    AddCtrl<IAPCtrl>("IAPCtrl");
    AddCtrl<InfoCtrl>("InfoCtrl");
    AddCtrl<LanguageCtrl>("LanguageCtrl");
    AddCtrl<LoginCtrl>("LoginCtrl");
    AddCtrl<ModuleControlCtrl>("ModuleControlCtrl");
    AddCtrl<NetTimerCtrl>("NetTimerCtrl");
    AddCtrl<NetworkErrorCtrl>("NetworkErrorCtrl");
    AddCtrl<OfflineTimeCtrl>("OfflineTimeCtrl");
    AddCtrl<ReconnectCtrl>("ReconnectCtrl");
    AddCtrl<StatisticCtrl>("StatisticCtrl");
    AddCtrl<UserSessionCtrl>("UserSessionCtrl");
    AddCtrl<WeakNetworkCtrl>("WeakNetworkCtrl");
    AddCtrl<MmGlobalCtrl>("MmGlobalCtrl");
    AddCtrl<MmLoginInfoCtrl>("MmLoginInfoCtrl");
    AddCtrl<MmUIToolCtrl>("MmUIToolCtrl");
    AddCtrl<PropLimitCtrl>("PropLimitCtrl");
    AddCtrl<GpCardCtrl>("GpCardCtrl");
    AddCtrl<MmInviteCtrl>("MmInviteCtrl");
    AddCtrl<PPCardCtrl>("PPCardCtrl");
    AddCtrl<MmRedeemCtrl>("MmRedeemCtrl");
    AddCtrl<BalanceCtrl>("BalanceCtrl");
}

void ModuleMgrRegister::AutoRegisterUICtrl() {
    AddUICtrl<ChristmasActivityUICtrl>("ChristmasActivityUICtrl");
    AddUICtrl<BrushPropUICtrl>("BrushPropUICtrl");
    AddUICtrl<EncourageUICtrl>("EncourageUICtrl");
    AddUICtrl<FlightItemUICtrl>("FlightItemUICtrl");
    AddUICtrl<GameOverUICtrl>("GameOverUICtrl");
    AddUICtrl<GameSettingUICtrl>("GameSettingUICtrl");
    AddUICtrl<GetPropWindowUICtrl>("GetPropWindowUICtrl");
    AddUICtrl<HammerPropUICtrl>("HammerPropUICtrl");
    AddUICtrl<HelpUICtrl>("HelpUICtrl");
    AddUICtrl<LongTermRewardUICtrl>("LongTermRewardUICtrl");
    AddUICtrl<PassRewardUICtrl>("PassRewardUICtrl");
    AddUICtrl<PropPushUICtrl>("PropPushUICtrl");
    AddUICtrl<RandomChestUICtrl>("RandomChestUICtrl");
    AddUICtrl<SuperEliminationUICtrl>("SuperEliminationUICtrl");
    AddUICtrl<TopBarUICtrl>("TopBarUICtrl");
    AddUICtrl<CommonMaskUICtrl>("CommonMaskUICtrl");
    AddUICtrl<CommonWindowUICtrl>("CommonWindowUICtrl");
    AddUICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
    AddUICtrl<ConsumeCoinUICtrl>("ConsumeCoinUICtrl");
    AddUICtrl<ContactUsUICtrl>("ContactUsUICtrl");
    AddUICtrl<DailyTaskUICtrl>("DailyTaskUICtrl");
    AddUICtrl<ExitToRetainUICtrl>("ExitToRetainUICtrl");
    AddUICtrl<InterstitialUICtrl>("InterstitialUICtrl");
    AddUICtrl<InviteUICtrl>("InviteUICtrl");
    AddUICtrl<MainUICtrl>("MainUICtrl");
    AddUICtrl<PassLevelRewardUICtrl>("PassLevelRewardUICtrl");
    AddUICtrl<EmailDescUICtrl>("EmailDescUICtrl");
    AddUICtrl<PaypalByTimerUICtrl>("PaypalByTimerUICtrl");
    AddUICtrl<PaypalinputEmailUICtrl>("PaypalinputEmailUICtrl");
    AddUICtrl<VideoByRedeemUICtrl>("VideoByRedeemUICtrl");
    AddUICtrl<PaypleBalanceUICtrl>("PaypleBalanceUICtrl");
    AddUICtrl<PaypleCongratulationsUICtrl>("PaypleCongratulationsUICtrl");
    AddUICtrl<PaypleHelpUICtrl>("PaypleHelpUICtrl");
    AddUICtrl<PaypleInputEmailUICtrl>("PaypleInputEmailUICtrl");
    AddUICtrl<PaypleRedeemUICtrl>("PaypleRedeemUICtrl");
    AddUICtrl<BalanceUICtrl>("BalanceUICtrl");
    AddUICtrl<ProfileUICtrl>("ProfileUICtrl");
    AddUICtrl<FeedBackUICtrl>("FeedBackUICtrl");
    AddUICtrl<FullRateUICtrl>("FullRateUICtrl");
    AddUICtrl<RateUsUICtrl>("RateUsUICtrl");
    AddUICtrl<GiftWalletUICtrl>("GiftWalletUICtrl");
    AddUICtrl<RedeemLoginUICtrl>("RedeemLoginUICtrl");
    AddUICtrl<RedeemUICtrl>("RedeemUICtrl");
    AddUICtrl<RewardTrasitionUICtrl>("RewardTrasitionUICtrl");
    AddUICtrl<SettingUICtrl>("SettingUICtrl");
    AddUICtrl<SignInUICtrl>("SignInUICtrl");
    AddUICtrl<SpecialChestUICtrl>("SpecialChestUICtrl");
    AddUICtrl<SpecialOffersUICtrl>("SpecialOffersUICtrl");
    AddUICtrl<SpinUICtrl>("SpinUICtrl");
    AddUICtrl<TipsUICtrl>("TipsUICtrl");
    AddUICtrl<TitleBarUICtrl>("TitleBarUICtrl");
    AddUICtrl<ActivityUICtrl>("ActivityUICtrl");
    AddUICtrl<GetVerifyCodeUICtrl>("GetVerifyCodeUICtrl");
    AddUICtrl<CountryListDialogUICtrl>("CountryListDialogUICtrl");
    AddUICtrl<VerifyCodeUICtrl>("VerifyCodeUICtrl");
    AddUICtrl<BroadcastUICtrl>("BroadcastUICtrl");
    AddUICtrl<QuorelCore::GameLoadingUICtrl>("GameLoadingUICtrl");
    AddUICtrl<LoginUICtrl>("LoginUICtrl");
    AddUICtrl<ReconnectUICtrl>("ReconnectUICtrl");
    AddUICtrl<UpdataUICtrl>("UpdataUICtrl");
    AddUICtrl<QuorelCore::WaterMaskUICtrl>("WaterMaskUICtrl");
    AddUICtrl<GPCardCongratulationUICtrl>("GPCardCongratulationUICtrl");
    AddUICtrl<GPCardExchangeUICtrl>("GPCardExchangeUICtrl");
    AddUICtrl<QuorelCore::LoadingUICtrl>("LoadingUICtrl");
    AddUICtrl<NetworkErrorUICtrl>("NetworkErrorUICtrl");
    AddUICtrl<PayPalTrialUICtrl>("PayPalTrialUICtrl");
    AddUICtrl<PayPalTrialFriendsUICtrl>("PayPalTrialFriendsUICtrl");
    AddUICtrl<PPRedeemUICtrl>("PPRedeemUICtrl");
    AddUICtrl<LotteryRankUICtrl>("LotteryRankUICtrl");
    AddUICtrl<RaffleRewardPopUICtrl>("RaffleRewardPopUICtrl");
    AddUICtrl<RaffleRulesUICtrl>("RaffleRulesUICtrl");
    AddUICtrl<TicketBannerUICtrl>("TicketBannerUICtrl");
    AddUICtrl<RaffleUICtrl>("RaffleUICtrl");
    AddUICtrl<TaskAchievenmentUICtrl>("TaskAchievenmentUICtrl");
    AddUICtrl<WakeUpRuleUICtrl>("WakeUpRuleUICtrl");
    AddUICtrl<WakeUpUICtrl>("WakeUpUICtrl");
}

}  // namespace ProjectApp
