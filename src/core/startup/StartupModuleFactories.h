#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the start-up's modules and screens that the registration tables hand to the
// module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseUI> MakeGameLoadingUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeWaterMaskUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeLoadingUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseCtrl> MakeCommonInitCtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameLoadingUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeWaterMaskUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeLoadingUICtrl();

}  // namespace ProjectApp
