#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the native services that the registration tables hand to
// the module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseUI> MakeInterstitialUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseCtrl> MakeMMAdCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeChannelMsg_CommonCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeInAppCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeIAPCtrl();
std::unique_ptr<QuorelCore::BaseCtrl> MakeStatisticCtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeInterstitialUICtrl();

}  // namespace ProjectApp
