/*
 * Declares the puzzle's makers with base types only, so no signature names a concrete model,
 * screen or controller. Incomplete base types are enough to declare these functions, but code that
 * calls one and lets the unique_ptr delete its object needs the full base class. The return type
 * tells which kind of object a maker gives, and the screen makers alone take an argument.
 */
#pragma once

#include <memory>

#include "core/module/ModuleFwd.h"

namespace ProjectApp {

// The makers of the modules and screens of the puzzle that the registration tables hand to the
// module registry. Each is defined in its class's own source, or beside this header for a class
// that has none, so that a table names them without seeing the classes.
std::unique_ptr<QuorelCore::BaseModel> MakeLongTermRewardModel();
std::unique_ptr<QuorelCore::BaseModel> MakeRandomChestModel();
std::unique_ptr<QuorelCore::BaseModel> MakeSuperEliminationModel();
// The screen makers share one signature, so they fit one function-pointer type, and a table entry
// naming the wrong screen still compiles.
std::unique_ptr<QuorelCore::BaseUI> MakeBrushPropUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeEncourageUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeFlightItemUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGameOverUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGameSettingUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeGetPropWindowUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeHammerPropUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeHelpUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeLongTermRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePassRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePropPushUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeChestUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePropUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeSuperEliminationUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakeTopBarUI(QuorelCore::BaseUICtrl& uiCtrl);
std::unique_ptr<QuorelCore::BaseUI> MakePassLevelRewardUI(QuorelCore::BaseUICtrl& uiCtrl);
// The one maker here that returns a BaseCtrl, so it needs a function-pointer type of its own.
std::unique_ptr<QuorelCore::BaseCtrl> MakePropLimitCtrl();
// Controller makers take no arguments and can run before any screen exists; the screen makers
// above need a controller first.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeBrushPropUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeEncourageUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeFlightItemUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameOverUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameSettingUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeGetPropWindowUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeHammerPropUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeHelpUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeLongTermRewardUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePassRewardUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePropPushUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeRandomChestUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeSuperEliminationUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakeTopBarUICtrl();
std::unique_ptr<QuorelCore::BaseUICtrl> MakePassLevelRewardUICtrl();

}  // namespace ProjectApp
