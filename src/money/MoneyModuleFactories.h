#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the money feature that the registration tables hand to
// the module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakePaypleRedeemModel();
std::unique_ptr<QuorelCore::BaseModel> MakeBalanceModel();
std::unique_ptr<QuorelCore::BaseModel> MakeRedeemModel();
std::unique_ptr<QuorelCore::BaseModel> MakeGPCardCongratulationModel();
std::unique_ptr<QuorelCore::BaseModel> MakeGPCardExchangeModel();
std::unique_ptr<QuorelCore::BaseModel> MakePayPalTrialModel();
std::unique_ptr<QuorelCore::BaseModel> MakePayPalTrialFriendsModel();
std::unique_ptr<QuorelCore::BaseUI> MakeEmailDescUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypalByTimerUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypalinputEmailUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeVideoByRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypleBalanceUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypleCongratulationsUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypleHelpUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypleInputEmailUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePaypleRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeBalanceUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGiftWalletUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRedeemLoginUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGiftOffRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGPCardCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGPCardExchangeUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePayPalTrialUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePayPalTrialFriendsUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePPRedeemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseCtrl> MakeMMCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmGlobalCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmLoginInfoCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmUIToolCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeGpCardCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakePPCardCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeMmRedeemCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeBalanceCtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeEmailDescUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypalByTimerUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypalinputEmailUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeVideoByRedeemUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleBalanceUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleCongratulationsUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleHelpUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleInputEmailUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePaypleRedeemUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeBalanceUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGiftWalletUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRedeemLoginUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRedeemUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGPCardCongratulationUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGPCardExchangeUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePayPalTrialUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePayPalTrialFriendsUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePPRedeemUICtrl();

}  // namespace ProjectApp
