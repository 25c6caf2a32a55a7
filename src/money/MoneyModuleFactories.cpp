#include "money/MoneyModuleFactories.h"

#include "money/model/BalanceCtrl.h"
#include "money/model/BalanceModel.h"
#include "money/model/MMCtrl.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/model/MmLoginInfoCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "money/roads/GPCardCongratulationModel.h"
#include "money/roads/GPCardExchangeModel.h"
#include "money/cash/GpCardCtrl.h"
#include "money/roads/MmRedeemCtrl.h"
#include "money/roads/PPCardCtrl.h"
#include "money/roads/PayPalTrialFriendsModel.h"
#include "money/roads/PayPalTrialModel.h"
#include "money/roads/PaypleRedeemModel.h"
#include "money/roads/RedeemModel.h"
#include "money/screens/BalanceUI.h"
#include "money/screens/BalanceUICtrl.h"
#include "money/screens/EmailDescUI.h"
#include "money/screens/EmailDescUICtrl.h"
#include "money/screens/GPCardCongratulationUI.h"
#include "money/screens/GPCardCongratulationUICtrl.h"
#include "money/screens/GPCardExchangeUI.h"
#include "money/screens/GPCardExchangeUICtrl.h"
#include "money/screens/GiftOffRedeemUI.h"
#include "money/screens/GiftWalletUI.h"
#include "money/screens/GiftWalletUICtrl.h"
#include "money/screens/PPRedeemUI.h"
#include "money/screens/PPRedeemUICtrl.h"
#include "money/screens/PayPalTrialFriendsUI.h"
#include "money/screens/PayPalTrialFriendsUICtrl.h"
#include "money/screens/PayPalTrialUI.h"
#include "money/screens/PayPalTrialUICtrl.h"
#include "money/screens/PaypalByTimerUI.h"
#include "money/screens/PaypalByTimerUICtrl.h"
#include "money/screens/PaypalinputEmailUI.h"
#include "money/screens/PaypalinputEmailUICtrl.h"
#include "money/screens/PaypleBalanceUI.h"
#include "money/screens/PaypleBalanceUICtrl.h"
#include "money/screens/PaypleCongratulationsUI.h"
#include "money/screens/PaypleCongratulationsUICtrl.h"
#include "money/screens/PaypleHelpUI.h"
#include "money/screens/PaypleHelpUICtrl.h"
#include "money/screens/PaypleInputEmailUI.h"
#include "money/screens/PaypleInputEmailUICtrl.h"
#include "money/screens/PaypleRedeemUI.h"
#include "money/screens/PaypleRedeemUICtrl.h"
#include "money/screens/RedeemLoginUI.h"
#include "money/screens/RedeemLoginUICtrl.h"
#include "money/screens/RedeemUI.h"
#include "money/screens/RedeemUICtrl.h"
#include "money/screens/VideoByRedeemUI.h"
#include "money/screens/VideoByRedeemUICtrl.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseModel> MakePaypleRedeemModel() {
    return std::make_unique<PaypleRedeemModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeBalanceModel() {
    return std::make_unique<BalanceModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeRedeemModel() {
    return std::make_unique<RedeemModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeGPCardCongratulationModel() {
    return std::make_unique<GPCardCongratulationModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeGPCardExchangeModel() {
    return std::make_unique<GPCardExchangeModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakePayPalTrialModel() {
    return std::make_unique<PayPalTrialModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakePayPalTrialFriendsModel() {
    return std::make_unique<PayPalTrialFriendsModel>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeEmailDescUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<EmailDescUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypalByTimerUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypalByTimerUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypalinputEmailUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypalinputEmailUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeVideoByRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<VideoByRedeemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypleBalanceUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypleBalanceUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypleCongratulationsUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypleCongratulationsUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypleHelpUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypleHelpUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypleInputEmailUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypleInputEmailUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePaypleRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PaypleRedeemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeBalanceUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<BalanceUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGiftWalletUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GiftWalletUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRedeemLoginUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RedeemLoginUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGiftOffRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GiftOffRedeemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<RedeemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGPCardCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GPCardCongratulationUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGPCardExchangeUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GPCardExchangeUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePayPalTrialUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PayPalTrialUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePayPalTrialFriendsUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PayPalTrialFriendsUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePPRedeemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PPRedeemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMMCtrl() {
    return std::make_unique<MMCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMmGlobalCtrl() {
    return std::make_unique<MmGlobalCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMmLoginInfoCtrl() {
    return std::make_unique<MmLoginInfoCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMmUIToolCtrl() {
    return std::make_unique<MmUIToolCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeGpCardCtrl() {
    return std::make_unique<GpCardCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakePPCardCtrl() {
    return std::make_unique<PPCardCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeMmRedeemCtrl() {
    return std::make_unique<MmRedeemCtrl>();
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeBalanceCtrl() {
    return std::make_unique<BalanceCtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeEmailDescUICtrl() {
    return std::make_unique<EmailDescUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypalByTimerUICtrl() {
    return std::make_unique<PaypalByTimerUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypalinputEmailUICtrl() {
    return std::make_unique<PaypalinputEmailUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeVideoByRedeemUICtrl() {
    return std::make_unique<VideoByRedeemUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleBalanceUICtrl() {
    return std::make_unique<PaypleBalanceUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleCongratulationsUICtrl() {
    return std::make_unique<PaypleCongratulationsUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleHelpUICtrl() {
    return std::make_unique<PaypleHelpUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleInputEmailUICtrl() {
    return std::make_unique<PaypleInputEmailUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleRedeemUICtrl() {
    return std::make_unique<PaypleRedeemUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeBalanceUICtrl() {
    return std::make_unique<BalanceUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGiftWalletUICtrl() {
    return std::make_unique<GiftWalletUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRedeemLoginUICtrl() {
    return std::make_unique<RedeemLoginUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRedeemUICtrl() {
    return std::make_unique<RedeemUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGPCardCongratulationUICtrl() {
    return std::make_unique<GPCardCongratulationUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGPCardExchangeUICtrl() {
    return std::make_unique<GPCardExchangeUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePayPalTrialUICtrl() {
    return std::make_unique<PayPalTrialUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePayPalTrialFriendsUICtrl() {
    return std::make_unique<PayPalTrialFriendsUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePPRedeemUICtrl() {
    return std::make_unique<PPRedeemUICtrl>();
}

}  // namespace ProjectApp
