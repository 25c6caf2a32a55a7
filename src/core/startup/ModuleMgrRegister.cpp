/*
 * Fills ModuleMgr with the game's models, screen types, controllers and screen controllers, one
 * table for each kind. A row pairs a name with a maker function declared in a layer's factory
 * header, so this code compiles without seeing the classes themselves. Four small helpers turn a
 * row into a call on ModuleMgr: three run the maker at once and hand over the finished object,
 * while the screen helper files the maker for later. ManagerBaseRegister::RegisterData runs the
 * tables as models, screen types, controllers, screen controllers.
 */
#include "core/startup/ModuleMgrRegister.h"

#include <memory>
#include <string_view>

#include "activities/ActivityModuleFactories.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartupModuleFactories.h"
#include "data/state/StateModuleFactories.h"
#include "data/tables/app/TableModuleFactories.h"
#include "money/MoneyModuleFactories.h"
#include "native/services/ServiceModuleFactories.h"
#include "net/NetModuleFactories.h"
#include "net/session/SessionModuleFactories.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "presentation/windows/WindowModuleFactories.h"
#include "puzzle/PuzzleModuleFactories.h"
#include "shell/ShellModuleFactories.h"

namespace ProjectApp {
namespace {

using QuorelCore::BaseCtrl;
using QuorelCore::BaseModel;
using QuorelCore::BaseUI;
using QuorelCore::BaseUICtrl;
using QuorelCore::ModuleMgr;

// Each entry names its class and the maker its own layer defines.

void AddModel(std::string_view name, std::unique_ptr<BaseModel> (*make)()) {
    // The maker runs here, so the model's constructor executes during registration and must not
    // lean on a started manager. The unique_ptr goes straight into the call, and nothing in this
    // table keeps a pointer to the model. The parameter type admits just makers of models: a
    // controller's maker does not compile here. The name is not checked against the maker, so both
    // halves of a row must be changed together.
    ModuleMgr::Instance()->AddModel(name, make());
}

// Hands over the maker, not a screen. A BaseUI is built around a BaseUICtrl&, and the screen
// controllers are registered by the last table, so they are not there yet while this one runs. The
// maker is a plain function, which stays valid for the whole run and leaves nothing to release.
void AddUIType(std::string_view name, std::unique_ptr<BaseUI> (*make)(BaseUICtrl&)) {
    ModuleMgr::Instance()->AddUIType(name, make);
}

// Builds the controller at once, as AddModel does with a model. The names passed to these helpers
// are string literals, so the string_view still points at valid text after the call, whether or
// not the registry copies it.
void AddCtrl(std::string_view name, std::unique_ptr<BaseCtrl> (*make)()) {
    ModuleMgr::Instance()->AddCtrl(name, make());
}

// Builds the controller half of a screen ahead of the screen itself. The makers filed by AddUIType
// take a BaseUICtrl by reference, so a controller has to exist before its screen is made and to
// stay alive for as long as the screen uses it.
void AddUICtrl(std::string_view name, std::unique_ptr<BaseUICtrl> (*make)()) {
    ModuleMgr::Instance()->AddUICtrl(name, make());
}

}  // namespace

// The place of a row matters, since the module phases visit the models in this order. LoginModel
// is the 26th of 28 rows: just NetTimerModel and NetworkErrorModel come after it, and the 25
// before it, MainModel among them, are visited while LoginModel's turn in that phase is still to
// come. Put a new model below those whose work it needs in the same phase.
void ModuleMgrRegister::AutoRegisterModel() {
    AddModel("ChristmasActivityModel", &MakeChristmasActivityModel);
    AddModel("LongTermRewardModel", &MakeLongTermRewardModel);
    AddModel("RandomChestModel", &MakeRandomChestModel);
    AddModel("SuperEliminationModel", &MakeSuperEliminationModel);
    AddModel("DailyTaskModel", &MakeDailyTaskModel);
    AddModel("ExitToRetainModel", &MakeExitToRetainModel);
    AddModel("MainModel", &MakeMainModel);
    AddModel("PaypleRedeemModel", &MakePaypleRedeemModel);
    AddModel("BalanceModel", &MakeBalanceModel);
    AddModel("ProfileModel", &MakeProfileModel);
    AddModel("RedeemModel", &MakeRedeemModel);
    AddModel("SettingModel", &MakeSettingModel);
    AddModel("SignInModel", &MakeSignInModel);
    AddModel("SpecialChestModel", &MakeSpecialChestModel);
    AddModel("SpinModel", &MakeSpinModel);
    AddModel("TitleBarModel", &MakeTitleBarModel);
    AddModel("ActivityModel", &MakeActivityModel);
    AddModel("BroadcastModel", &MakeBroadcastModel);
    // GPCard has two capitals here and in the screen tables, while the controller table writes
    // GpCardCtrl. Copy each name from its own row.
    AddModel("GPCardCongratulationModel", &MakeGPCardCongratulationModel);
    AddModel("GPCardExchangeModel", &MakeGPCardExchangeModel);
    AddModel("PayPalTrialModel", &MakePayPalTrialModel);
    AddModel("PayPalTrialFriendsModel", &MakePayPalTrialFriendsModel);
    AddModel("RaffleModel", &MakeRaffleModel);
    // No other table has a row built on this exact name. The nearest are TaskAchievementCtrl and
    // TaskAchievenmentUI, each with its own spelling, so a text search for one does not find the
    // others.
    AddModel("TaskAchievementConfigModel", &MakeTaskAchievementConfigModel);
    AddModel("InfoModel", &MakeInfoModel);
    // Login stands in all four tables, as LoginModel, LoginUI, LoginCtrl and LoginUICtrl; the
    // suffix keeps the names apart.
    AddModel("LoginModel", &MakeLoginModel);
    AddModel("NetTimerModel", &MakeNetTimerModel);
    AddModel("NetworkErrorModel", &MakeNetworkErrorModel);
}

// There are 78 screen types against 76 screen controllers. Adding Ctrl to a name gives its row in
// the controller table, as MainUI gives MainUICtrl, except for ChestUI, PropUI and
// GiftOffRedeemUI. Both tables list their common screens in the same order, so keep a new screen
// at the same place in each to let them be compared side by side.
void ModuleMgrRegister::AutoRegisterUIType() {
    AddUIType("ChristmasActivityUI", &MakeChristmasActivityUI);
    AddUIType("BrushPropUI", &MakeBrushPropUI);
    AddUIType("EncourageUI", &MakeEncourageUI);
    AddUIType("FlightItemUI", &MakeFlightItemUI);
    AddUIType("GameOverUI", &MakeGameOverUI);
    AddUIType("GameSettingUI", &MakeGameSettingUI);
    AddUIType("GetPropWindowUI", &MakeGetPropWindowUI);
    AddUIType("HammerPropUI", &MakeHammerPropUI);
    AddUIType("HelpUI", &MakeHelpUI);
    AddUIType("LongTermRewardUI", &MakeLongTermRewardUI);
    AddUIType("PassRewardUI", &MakePassRewardUI);
    AddUIType("PropPushUI", &MakePropPushUI);
    // There is no ChestUICtrl: the row at this place in the controller table is RandomChestUICtrl,
    // which shares its first words with RandomChestModel instead.
    AddUIType("ChestUI", &MakeChestUI);
    // AutoRegisterUICtrl has no PropUICtrl, so the BaseUICtrl& that this maker needs cannot come
    // from a row of that name.
    AddUIType("PropUI", &MakePropUI);
    AddUIType("SuperEliminationUI", &MakeSuperEliminationUI);
    AddUIType("TopBarUI", &MakeTopBarUI);
    AddUIType("CommonMaskUI", &MakeCommonMaskUI);
    AddUIType("CommonWindowUI", &MakeCommonWindowUI);
    AddUIType("CommonCongratulationUI", &MakeCommonCongratulationUI);
    AddUIType("ConsumeCoinUI", &MakeConsumeCoinUI);
    AddUIType("ContactUsUI", &MakeContactUsUI);
    AddUIType("DailyTaskUI", &MakeDailyTaskUI);
    AddUIType("ExitToRetainUI", &MakeExitToRetainUI);
    AddUIType("InterstitialUI", &MakeInterstitialUI);
    AddUIType("InviteUI", &MakeInviteUI);
    AddUIType("MainUI", &MakeMainUI);
    AddUIType("PassLevelRewardUI", &MakePassLevelRewardUI);
    AddUIType("EmailDescUI", &MakeEmailDescUI);
    AddUIType("PaypalByTimerUI", &MakePaypalByTimerUI);
    // Easily confused with PaypleInputEmailUI a few rows below, which differs in a few letters and
    // has its own maker and its own controller.
    AddUIType("PaypalinputEmailUI", &MakePaypalinputEmailUI);
    AddUIType("VideoByRedeemUI", &MakeVideoByRedeemUI);
    AddUIType("PaypleBalanceUI", &MakePaypleBalanceUI);
    AddUIType("PaypleCongratulationsUI", &MakePaypleCongratulationsUI);
    AddUIType("PaypleHelpUI", &MakePaypleHelpUI);
    AddUIType("PaypleInputEmailUI", &MakePaypleInputEmailUI);
    AddUIType("PaypleRedeemUI", &MakePaypleRedeemUI);
    AddUIType("BalanceUI", &MakeBalanceUI);
    AddUIType("ProfileUI", &MakeProfileUI);
    AddUIType("FeedBackUI", &MakeFeedBackUI);
    AddUIType("FullRateUI", &MakeFullRateUI);
    AddUIType("RateUsUI", &MakeRateUsUI);
    AddUIType("GiftWalletUI", &MakeGiftWalletUI);
    AddUIType("RedeemLoginUI", &MakeRedeemLoginUI);
    // The second screen type without a controller row of its own: the controller table goes from
    // RedeemLoginUICtrl straight to RedeemUICtrl.
    AddUIType("GiftOffRedeemUI", &MakeGiftOffRedeemUI);
    AddUIType("RedeemUI", &MakeRedeemUI);
    // The spelling is part of the name. RewardTrasitionUI, and likewise UpdataUI and
    // TaskAchievenmentUI further down, are written letter for letter the same in their maker and
    // in their controller's row, so a change to one has to reach them all.
    AddUIType("RewardTrasitionUI", &MakeRewardTrasitionUI);
    AddUIType("SettingUI", &MakeSettingUI);
    AddUIType("SignInUI", &MakeSignInUI);
    AddUIType("SpecialChestUI", &MakeSpecialChestUI);
    AddUIType("SpecialOffersUI", &MakeSpecialOffersUI);
    AddUIType("SpinUI", &MakeSpinUI);
    AddUIType("TipsUI", &MakeTipsUI);
    AddUIType("TitleBarUI", &MakeTitleBarUI);
    AddUIType("ActivityUI", &MakeActivityUI);
    AddUIType("GetVerifyCodeUI", &MakeGetVerifyCodeUI);
    AddUIType("CountryListDialogUI", &MakeCountryListDialogUI);
    AddUIType("VerifyCodeUI", &MakeVerifyCodeUI);
    AddUIType("BroadcastUI", &MakeBroadcastUI);
    AddUIType("GameLoadingUI", &MakeGameLoadingUI);
    AddUIType("LoginUI", &MakeLoginUI);
    AddUIType("ReconnectUI", &MakeReconnectUI);
    AddUIType("UpdataUI", &MakeUpdataUI);
    AddUIType("WaterMaskUI", &MakeWaterMaskUI);
    AddUIType("GPCardCongratulationUI", &MakeGPCardCongratulationUI);
    AddUIType("GPCardExchangeUI", &MakeGPCardExchangeUI);
    AddUIType("LoadingUI", &MakeLoadingUI);
    AddUIType("NetworkErrorUI", &MakeNetworkErrorUI);
    AddUIType("PayPalTrialUI", &MakePayPalTrialUI);
    AddUIType("PayPalTrialFriendsUI", &MakePayPalTrialFriendsUI);
    AddUIType("PPRedeemUI", &MakePPRedeemUI);
    AddUIType("LotteryRankUI", &MakeLotteryRankUI);
    AddUIType("RaffleRewardPopUI", &MakeRaffleRewardPopUI);
    AddUIType("RaffleRulesUI", &MakeRaffleRulesUI);
    AddUIType("TicketBannerUI", &MakeTicketBannerUI);
    AddUIType("RaffleUI", &MakeRaffleUI);
    AddUIType("TaskAchievenmentUI", &MakeTaskAchievenmentUI);
    AddUIType("WakeUpRuleUI", &MakeWakeUpRuleUI);
    AddUIType("WakeUpUI", &MakeWakeUpUI);
}

// Order counts here as it does for the models. HeartBeatCtrl is the 9th of 30 rows and LoginCtrl
// the 13th, so in a phase that walks this list the heartbeat controller has its turn before the
// login controller.
void ModuleMgrRegister::AutoRegisterCtrl() {
    AddCtrl("MMAdCtrl", &MakeMMAdCtrl);
    AddCtrl("MMCtrl", &MakeMMCtrl);
    AddCtrl("ChannelMsg_CommonCtrl", &MakeChannelMsg_CommonCtrl);
    AddCtrl("CommonInitCtrl", &MakeCommonInitCtrl);
    AddCtrl("InAppCtrl", &MakeInAppCtrl);
    AddCtrl("PreferencesDataReadyCtrl", &MakePreferencesDataReadyCtrl);
    AddCtrl("RaffleCtrl", &MakeRaffleCtrl);
    AddCtrl("TaskAchievementCtrl", &MakeTaskAchievementCtrl);
    AddCtrl("HeartBeatCtrl", &MakeHeartBeatCtrl);
    AddCtrl("IAPCtrl", &MakeIAPCtrl);
    AddCtrl("InfoCtrl", &MakeInfoCtrl);
    AddCtrl("LanguageCtrl", &MakeLanguageCtrl);
    AddCtrl("LoginCtrl", &MakeLoginCtrl);
    AddCtrl("ModuleControlCtrl", &MakeModuleControlCtrl);
    AddCtrl("NetTimerCtrl", &MakeNetTimerCtrl);
    AddCtrl("NetworkErrorCtrl", &MakeNetworkErrorCtrl);
    AddCtrl("OfflineTimeCtrl", &MakeOfflineTimeCtrl);
    AddCtrl("ReconnectCtrl", &MakeReconnectCtrl);
    AddCtrl("StatisticCtrl", &MakeStatisticCtrl);
    AddCtrl("UserSessionCtrl", &MakeUserSessionCtrl);
    AddCtrl("WeakNetworkCtrl", &MakeWeakNetworkCtrl);
    // The prefix is Mm from here on, while the first two rows of this table use MM.
    AddCtrl("MmGlobalCtrl", &MakeMmGlobalCtrl);
    AddCtrl("MmLoginInfoCtrl", &MakeMmLoginInfoCtrl);
    AddCtrl("MmUIToolCtrl", &MakeMmUIToolCtrl);
    AddCtrl("PropLimitCtrl", &MakePropLimitCtrl);
    AddCtrl("GpCardCtrl", &MakeGpCardCtrl);
    AddCtrl("MmInviteCtrl", &MakeMmInviteCtrl);
    AddCtrl("PPCardCtrl", &MakePPCardCtrl);
    AddCtrl("MmRedeemCtrl", &MakeMmRedeemCtrl);
    // Not to be mixed up with BalanceUICtrl in the next table. Their makers return different
    // pointer types, BaseCtrl here and BaseUICtrl there, so swapping the two makers does not
    // compile.
    AddCtrl("BalanceCtrl", &MakeBalanceCtrl);
}

// All 76 controllers are constructed here during start-up, whether or not their screens are ever
// opened, so whatever their constructors do adds to the start-up time.
void ModuleMgrRegister::AutoRegisterUICtrl() {
    AddUICtrl("ChristmasActivityUICtrl", &MakeChristmasActivityUICtrl);
    AddUICtrl("BrushPropUICtrl", &MakeBrushPropUICtrl);
    AddUICtrl("EncourageUICtrl", &MakeEncourageUICtrl);
    AddUICtrl("FlightItemUICtrl", &MakeFlightItemUICtrl);
    AddUICtrl("GameOverUICtrl", &MakeGameOverUICtrl);
    AddUICtrl("GameSettingUICtrl", &MakeGameSettingUICtrl);
    AddUICtrl("GetPropWindowUICtrl", &MakeGetPropWindowUICtrl);
    AddUICtrl("HammerPropUICtrl", &MakeHammerPropUICtrl);
    AddUICtrl("HelpUICtrl", &MakeHelpUICtrl);
    AddUICtrl("LongTermRewardUICtrl", &MakeLongTermRewardUICtrl);
    AddUICtrl("PassRewardUICtrl", &MakePassRewardUICtrl);
    AddUICtrl("PropPushUICtrl", &MakePropPushUICtrl);
    // The counterpart of the ChestUI row. PropUI, which follows ChestUI in the screen table, has
    // no row after this one.
    AddUICtrl("RandomChestUICtrl", &MakeRandomChestUICtrl);
    AddUICtrl("SuperEliminationUICtrl", &MakeSuperEliminationUICtrl);
    AddUICtrl("TopBarUICtrl", &MakeTopBarUICtrl);
    AddUICtrl("CommonMaskUICtrl", &MakeCommonMaskUICtrl);
    AddUICtrl("CommonWindowUICtrl", &MakeCommonWindowUICtrl);
    AddUICtrl("CommonCongratulationUICtrl", &MakeCommonCongratulationUICtrl);
    AddUICtrl("ConsumeCoinUICtrl", &MakeConsumeCoinUICtrl);
    AddUICtrl("ContactUsUICtrl", &MakeContactUsUICtrl);
    AddUICtrl("DailyTaskUICtrl", &MakeDailyTaskUICtrl);
    AddUICtrl("ExitToRetainUICtrl", &MakeExitToRetainUICtrl);
    AddUICtrl("InterstitialUICtrl", &MakeInterstitialUICtrl);
    AddUICtrl("InviteUICtrl", &MakeInviteUICtrl);
    AddUICtrl("MainUICtrl", &MakeMainUICtrl);
    AddUICtrl("PassLevelRewardUICtrl", &MakePassLevelRewardUICtrl);
    AddUICtrl("EmailDescUICtrl", &MakeEmailDescUICtrl);
    AddUICtrl("PaypalByTimerUICtrl", &MakePaypalByTimerUICtrl);
    AddUICtrl("PaypalinputEmailUICtrl", &MakePaypalinputEmailUICtrl);
    AddUICtrl("VideoByRedeemUICtrl", &MakeVideoByRedeemUICtrl);
    AddUICtrl("PaypleBalanceUICtrl", &MakePaypleBalanceUICtrl);
    AddUICtrl("PaypleCongratulationsUICtrl", &MakePaypleCongratulationsUICtrl);
    AddUICtrl("PaypleHelpUICtrl", &MakePaypleHelpUICtrl);
    AddUICtrl("PaypleInputEmailUICtrl", &MakePaypleInputEmailUICtrl);
    AddUICtrl("PaypleRedeemUICtrl", &MakePaypleRedeemUICtrl);
    AddUICtrl("BalanceUICtrl", &MakeBalanceUICtrl);
    AddUICtrl("ProfileUICtrl", &MakeProfileUICtrl);
    AddUICtrl("FeedBackUICtrl", &MakeFeedBackUICtrl);
    AddUICtrl("FullRateUICtrl", &MakeFullRateUICtrl);
    AddUICtrl("RateUsUICtrl", &MakeRateUsUICtrl);
    AddUICtrl("GiftWalletUICtrl", &MakeGiftWalletUICtrl);
    AddUICtrl("RedeemLoginUICtrl", &MakeRedeemLoginUICtrl);
    AddUICtrl("RedeemUICtrl", &MakeRedeemUICtrl);
    AddUICtrl("RewardTrasitionUICtrl", &MakeRewardTrasitionUICtrl);
    AddUICtrl("SettingUICtrl", &MakeSettingUICtrl);
    AddUICtrl("SignInUICtrl", &MakeSignInUICtrl);
    AddUICtrl("SpecialChestUICtrl", &MakeSpecialChestUICtrl);
    AddUICtrl("SpecialOffersUICtrl", &MakeSpecialOffersUICtrl);
    AddUICtrl("SpinUICtrl", &MakeSpinUICtrl);
    AddUICtrl("TipsUICtrl", &MakeTipsUICtrl);
    AddUICtrl("TitleBarUICtrl", &MakeTitleBarUICtrl);
    AddUICtrl("ActivityUICtrl", &MakeActivityUICtrl);
    AddUICtrl("GetVerifyCodeUICtrl", &MakeGetVerifyCodeUICtrl);
    AddUICtrl("CountryListDialogUICtrl", &MakeCountryListDialogUICtrl);
    AddUICtrl("VerifyCodeUICtrl", &MakeVerifyCodeUICtrl);
    AddUICtrl("BroadcastUICtrl", &MakeBroadcastUICtrl);
    AddUICtrl("GameLoadingUICtrl", &MakeGameLoadingUICtrl);
    AddUICtrl("LoginUICtrl", &MakeLoginUICtrl);
    AddUICtrl("ReconnectUICtrl", &MakeReconnectUICtrl);
    AddUICtrl("UpdataUICtrl", &MakeUpdataUICtrl);
    AddUICtrl("WaterMaskUICtrl", &MakeWaterMaskUICtrl);
    AddUICtrl("GPCardCongratulationUICtrl", &MakeGPCardCongratulationUICtrl);
    AddUICtrl("GPCardExchangeUICtrl", &MakeGPCardExchangeUICtrl);
    AddUICtrl("LoadingUICtrl", &MakeLoadingUICtrl);
    AddUICtrl("NetworkErrorUICtrl", &MakeNetworkErrorUICtrl);
    AddUICtrl("PayPalTrialUICtrl", &MakePayPalTrialUICtrl);
    AddUICtrl("PayPalTrialFriendsUICtrl", &MakePayPalTrialFriendsUICtrl);
    AddUICtrl("PPRedeemUICtrl", &MakePPRedeemUICtrl);
    AddUICtrl("LotteryRankUICtrl", &MakeLotteryRankUICtrl);
    AddUICtrl("RaffleRewardPopUICtrl", &MakeRaffleRewardPopUICtrl);
    AddUICtrl("RaffleRulesUICtrl", &MakeRaffleRulesUICtrl);
    AddUICtrl("TicketBannerUICtrl", &MakeTicketBannerUICtrl);
    AddUICtrl("RaffleUICtrl", &MakeRaffleUICtrl);
    AddUICtrl("TaskAchievenmentUICtrl", &MakeTaskAchievenmentUICtrl);
    AddUICtrl("WakeUpRuleUICtrl", &MakeWakeUpRuleUICtrl);
    AddUICtrl("WakeUpUICtrl", &MakeWakeUpUICtrl);
}

}  // namespace ProjectApp
