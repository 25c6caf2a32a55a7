#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the shell that the registration tables hand to the
// module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakeMainModel();
std::unique_ptr<QuorelCore::BaseModel> MakeProfileModel();
std::unique_ptr<QuorelCore::BaseModel> MakeSettingModel();
std::unique_ptr<QuorelCore::BaseModel> MakeTitleBarModel();
std::unique_ptr<QuorelCore::BaseUI> MakeContactUsUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeMainUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeProfileUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeFeedBackUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeFullRateUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeRateUsUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSettingUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeTitleBarUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseCtrl> MakeModuleControlCtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeContactUsUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeMainUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeProfileUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeFeedBackUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeFullRateUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRateUsUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSettingUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeTitleBarUICtrl();

}  // namespace ProjectApp
