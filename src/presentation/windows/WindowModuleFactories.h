#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the common windows that the registration tables hand to
// the module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseUI> MakeCommonMaskUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeCommonWindowUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeCommonCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeConsumeCoinUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeTipsUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonMaskUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonWindowUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeCommonCongratulationUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeConsumeCoinUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeTipsUICtrl();

}  // namespace ProjectApp
