/*
 * Makes the puzzle's models, screens and controllers and hands each back as a unique_ptr to its
 * base class. Models and controllers are built without arguments, while a screen takes a reference
 * to a controller, which therefore has to exist first. No maker keeps a cache: two calls give two
 * separate objects, and the caller alone owns what it gets. A maker does not return null; a failed
 * allocation or a throwing constructor leaves it as an exception.
 */
#include "puzzle/PuzzleModuleFactories.h"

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

namespace ProjectApp {

// The conversion to the base pointer needs LongTermRewardModel to derive publicly from BaseModel,
// and deleting through that pointer needs a virtual destructor there. The same holds for the
// makers below with their own base types.
std::unique_ptr<QuorelCore::BaseModel> MakeLongTermRewardModel() {
    return std::make_unique<LongTermRewardModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeRandomChestModel() {
    return std::make_unique<RandomChestModel>();
}

// Makes the model only; the screen and the controller of the same name come from their own makers
// below.
std::unique_ptr<QuorelCore::BaseModel> MakeSuperEliminationModel() {
    return std::make_unique<SuperEliminationModel>();
}

// uiCtrl is passed on as a reference, and the maker does not extend its lifetime: a screen that
// keeps the reference must not use it after the controller is gone. This applies to each screen
// maker below.
std::unique_ptr<QuorelCore::BaseUI> MakeBrushPropUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<BrushPropUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeEncourageUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<EncourageUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeFlightItemUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<FlightItemUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGameOverUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GameOverUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGameSettingUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GameSettingUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeGetPropWindowUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GetPropWindowUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeHammerPropUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<HammerPropUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeHelpUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<HelpUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeLongTermRewardUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<LongTermRewardUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePassRewardUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PassRewardUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakePropPushUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PropPushUI>(uiCtrl);
}

// No controller maker here carries this name; the chest controller made below is
// RandomChestUICtrl.
std::unique_ptr<QuorelCore::BaseUI> MakeChestUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<ChestUI>(uiCtrl);
}

// There is no controller maker of the same name here, so the caller has to know which controller
// to pass.
std::unique_ptr<QuorelCore::BaseUI> MakePropUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PropUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeSuperEliminationUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<SuperEliminationUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeTopBarUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<TopBarUI>(uiCtrl);
}

// PassLevelRewardUI and PassRewardUI are separate classes whose makers have the same signature, so
// exchanging the two compiles without an error.
std::unique_ptr<QuorelCore::BaseUI> MakePassLevelRewardUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<PassLevelRewardUI>(uiCtrl);
}

// Returns a BaseCtrl pointer where the makers after it return BaseUICtrl, so it does not fit a
// table typed for their function pointer.
std::unique_ptr<QuorelCore::BaseCtrl> MakePropLimitCtrl() {
    return std::make_unique<PropLimitCtrl>();
}

// The controller is made without being given a screen; a screen maker above can afterwards take it
// by reference.
std::unique_ptr<QuorelCore::BaseUICtrl> MakeBrushPropUICtrl() {
    return std::make_unique<BrushPropUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeEncourageUICtrl() {
    return std::make_unique<EncourageUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeFlightItemUICtrl() {
    return std::make_unique<FlightItemUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameOverUICtrl() {
    return std::make_unique<GameOverUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGameSettingUICtrl() {
    return std::make_unique<GameSettingUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGetPropWindowUICtrl() {
    return std::make_unique<GetPropWindowUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeHammerPropUICtrl() {
    return std::make_unique<HammerPropUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeHelpUICtrl() {
    return std::make_unique<HelpUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLongTermRewardUICtrl() {
    return std::make_unique<LongTermRewardUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePassRewardUICtrl() {
    return std::make_unique<PassRewardUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakePropPushUICtrl() {
    return std::make_unique<PropPushUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeRandomChestUICtrl() {
    return std::make_unique<RandomChestUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeSuperEliminationUICtrl() {
    return std::make_unique<SuperEliminationUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeTopBarUICtrl() {
    return std::make_unique<TopBarUICtrl>();
}

// The same care applies as with the screens: PassRewardUICtrl is another class, and its maker has
// the same type.
std::unique_ptr<QuorelCore::BaseUICtrl> MakePassLevelRewardUICtrl() {
    return std::make_unique<PassLevelRewardUICtrl>();
}

}  // namespace ProjectApp
