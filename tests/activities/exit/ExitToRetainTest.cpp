/*
 * Checks the exit popup without launching the whole game: which variant it shows, the amounts it
 * writes, how it opens and closes, and what its two buttons do. The fixture registers the model
 * and controller itself, and the cases steer them through the shared basic record, the currency
 * rate and the stored credit. BackKey sends the quit attempt on the control bus, and Popup returns
 * the controller's current screen, or null when none is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/ActivityScreens.h"
#include "activities/binders/MM509_exitToRetain/com_have_risk.h"
#include "activities/binders/MM509_exitToRetain/com_retain.h"
#include "activities/binders/MM509_exitToRetain/com_without_risk.h"
#include "activities/binders/MM509_exitToRetain/pb_dollar.h"
#include "activities/exit/ExitToRetainModel.h"
#include "activities/exit/ExitToRetainUI.h"
#include "activities/exit/ExitToRetainUICtrl.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/player/PlayerFixture.h"
#include "engine/app/Application.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Basic.h"
#include "net/protocol/Conf.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::UICtrlMsg;

// A logged-in player on the screen manager with the game's own package, the popup's model and
// controller registered, the gift switch and the currency rate as each case sets them.
class ExitToRetainTest : public BrixelTest::PlayerFixture {
  protected:
    ExitToRetainTest() {
        BrixelTest::StartActivityScreens();
        loginModel->loginData->conf = std::make_shared<ProjectApp::Protocol::Conf>();
        basic = std::make_shared<ProjectApp::Protocol::Basic>();
        // The login data, the info data and the fixture hold this one record, so a case that flips
        // gifts_switch changes it for all of them.
        loginModel->loginData->basic = basic;
        prefs = StartPreferences();
        ProjectApp::CommonGlobal::Instance()->Init();
        auto* modules = QuorelCore::ModuleMgr::Instance();
        modules->AddModel("ExitToRetainModel", std::make_unique<ProjectApp::ExitToRetainModel>());
        auto ctrlPtr = std::make_unique<ProjectApp::ExitToRetainUICtrl>();
        // The raw pointer is taken before ownership moves to the module manager, which holds the
        // controller from then on.
        ctrl = ctrlPtr.get();
        modules->AddUICtrl("ExitToRetainUICtrl", std::move(ctrlPtr));
        modules->Init();
        // The registry's start gives the info model a fresh record.
        infoModel->infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        // Has to follow modules->Init, since the record set before it would be replaced.
        infoModel->infoData->basic = basic;
        // The quit request is static state of the application, so it is cleared before and after
        // each test to keep one case from leaking into the next.
        Engine::Application::ClearQuitRequest();
    }
    ~ExitToRetainTest() override { Engine::Application::ClearQuitRequest(); }

    // Puts a new redeem record into the conf made by the constructor; call it before the popup
    // opens.
    void SetRate(double rate) {
        auto redeem = std::make_shared<ProjectApp::Protocol::RedeemCash>();
        redeem->currency = "Rp";
        redeem->USD_rate = rate;
        loginModel->loginData->conf->redeem_cash = redeem;
    }
    static void BackKey() {
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::MM_TryQuitApp);
    }
    ProjectApp::ExitToRetainUI* Popup() const { return ctrl->ui(); }

    std::shared_ptr<ProjectApp::Protocol::Basic> basic;
    ProjectApp::PreferencesMgr* prefs = nullptr;
    ProjectApp::ExitToRetainUICtrl* ctrl = nullptr;
};

TEST_F(ExitToRetainTest, TheRiskVariantShowsTheCoinsAsDollarsAndTheBarTowardsFive) {
    struct Case {
        int32_t coins;
        double rate;
        const char* dollars;
        double percent;
        const char* rupiah;
    };
    basic->gifts_switch = true;
    // At rate 1, 28000 coins make 5 dollars, and rate 2 halves the amount: 5600 coins give 0.5.
    // The dot in the rupiah text groups thousands. For 30 coins the hint says 142, a
    // five-hundredth of the 71425 expected for 5 dollars, so it follows the rounded 0.01 and not
    // the exact coin value. The bar stops at 100 although 10 dollars are twice the goal.
    for (const Case& c :
         {Case{28000, 1, "5", 100, "71.425"}, Case{2800, 1, "0.5", 10, "7.142"},
          Case{0, 1, "0", 0, "0"}, Case{1400, 1, "0.25", 5, "3.571"}, Case{30, 1, "0.01", 0, "142"},
          Case{5600, 2, "0.5", 10, "7.142"}, Case{56000, 1, "10", 100, "142.850"}}) {
        SetRate(c.rate);
        prefs->credit = c.coins;
        BackKey();
        ProjectApp::ExitToRetainUI* popup = Popup();
        ASSERT_NE(nullptr, popup) << c.coins;
        EXPECT_EQ(ProjectApp::ExitToRetainUI::HaveRiskPage, popup->cont_risk->SelectedIndex());
        EXPECT_EQ(c.dollars, popup->pb_dollar->text_coin->Text()) << c.coins;
        EXPECT_EQ(std::string("You haven' t redeemed Rp") + c.rupiah +
                      ".\nPlay more and earn more coins!",
                  popup->com_have_risk->text_hint->Text())
            << "the hint names rupiah, not dollars";
        // The texts are checked right after opening, but the bar's value only after it has had 1.1
        // seconds to settle.
        RunFor(1.1);
        EXPECT_DOUBLE_EQ(c.percent, popup->pb_dollar->Value()) << c.coins;
        ctrl->CloseUI({});
        // The popup must be gone before the next case, or the next back key would keep the old one
        // with its old amounts.
        RunFor(1.0);
        EXPECT_EQ(nullptr, Popup());
    }
}

TEST_F(ExitToRetainTest, PercentOfTheGoalIsRoundedAndHeldWithinTheBar) {
    const ProjectApp::ExitToRetainModel model;
    struct Case {
        double dollars;
        int32_t percent;
    };
    // The goal is 5 dollars and the percentage is rounded to the nearest whole: 0.12 is 2.4 and
    // gives 2, 0.13 is 2.6 and gives 3, 4.99 is 99.8 and gives 100. Amounts below zero or above
    // the goal are held at 0 and 100.
    for (const Case& c :
         {Case{-1, 0}, Case{0, 0}, Case{0.01, 0}, Case{0.03, 1}, Case{0.12, 2}, Case{0.13, 3},
          Case{2.5, 50}, Case{4.99, 100}, Case{5, 100}, Case{12, 100}}) {
        EXPECT_EQ(c.percent, model.CalcDollarPercent(c.dollars)) << c.dollars;
    }
}

TEST_F(ExitToRetainTest, WithTheGiftSwitchOffThePlainVariantShowsAndNoValueIsWritten) {
    basic->gifts_switch = false;
    prefs->credit = 28000;
    BackKey();
    ProjectApp::ExitToRetainUI* popup = Popup();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(ProjectApp::ExitToRetainUI::WithoutRiskPage, popup->cont_risk->SelectedIndex());
    // The same 28000 coins would read "5" in the risk variant, so "0" and the empty hint show that
    // its fields were left alone.
    EXPECT_EQ("0", popup->pb_dollar->text_coin->Text());
    EXPECT_EQ("", popup->com_have_risk->text_hint->Text());
}

TEST_F(ExitToRetainTest, OnlyTheControlBusOpensItAndASecondOpenKeepsThePopup) {
    basic->gifts_switch = true;
    // The same number on the screen bus closes a common window; it opens nothing here.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_CommonWindowUI_Close);
    EXPECT_EQ(nullptr, Popup());
    // The screen bus's own open message brings up the popup; the quit attempt on the control bus
    // then finds it open and must return the same object.
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_ExitToRetainUI_Open);
    ProjectApp::ExitToRetainUI* first = Popup();
    ASSERT_NE(nullptr, first);
    BackKey();
    EXPECT_EQ(first, Popup());
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_ExitToRetainUI_Close);
    EXPECT_EQ(nullptr, Popup());
}

TEST_F(ExitToRetainTest, EarnClosesAndQuitQuitsInBothVariants) {
    for (bool gift : {true, false}) {
        basic->gifts_switch = gift;
        BackKey();
        ProjectApp::ExitToRetainUI* popup = Popup();
        ASSERT_NE(nullptr, popup);
        Toolkit::Button* earn =
            gift ? popup->com_have_risk->btn_earn : popup->com_without_risk->btn_earn;
        // The cast makes Toolkit::Button* the type of the whole expression, whichever button class
        // each variant holds.
        Toolkit::Button* quit = gift ? static_cast<Toolkit::Button*>(popup->com_have_risk->btn_quit)
                                     : popup->com_without_risk->btn_quit;
        // Quit is clicked first because it leaves the popup open, whereas earn closes it and ends
        // the use of these button pointers.
        quit->DispatchEvent(Toolkit::EventType::Click);
        EXPECT_TRUE(Engine::Application::IsQuitRequested()) << gift;
        Engine::Application::ClearQuitRequest();
        earn->DispatchEvent(Toolkit::EventType::Click);
        EXPECT_EQ(nullptr, Popup()) << gift;
        RunFor(1.0);
    }
}

}  // namespace
