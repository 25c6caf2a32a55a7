#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the server channel and login that the registration
// tables hand to the module registry. Each is defined in its class's own source, or beside this
// header for a class that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakeNetTimerModel();
std::unique_ptr<QuorelCore::BaseModel> MakeNetworkErrorModel();
std::unique_ptr<QuorelCore::BaseUI> MakeGetVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeCountryListDialogUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeLoginUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeReconnectUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeUpdataUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeNetworkErrorUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseCtrl> MakeHeartBeatCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeInfoCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeLoginCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeNetTimerCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeNetworkErrorCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeOfflineTimeCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeReconnectCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeUserSessionCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeWeakNetworkCtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGetVerifyCodeUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeCountryListDialogUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeVerifyCodeUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeLoginUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeReconnectUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeUpdataUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeNetworkErrorUICtrl();

}  // namespace ProjectApp
