#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "activities/exit/ExitToRetainUI.h"
#include "activities/exit/ExitToRetainUICtrl.h"
#include "activities/seasonal/ChristmasActivityUI.h"
#include "activities/seasonal/ChristmasActivityUICtrl.h"
#include "activities/signin/SignInUI.h"
#include "activities/signin/SignInUICtrl.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "core/startup/StartUpFixture.h"
#include "engine/input/InputTypes.h"
#include "money/screens/PaypleRedeemUI.h"
#include "money/screens/PaypleRedeemUICtrl.h"
#include "net/WSNetMgr.h"
#include "net/session/InfoModel.h"
#include "presentation/screens/UIMgr.h"

namespace {

using ProjectApp::UICtrlMsg;
using QuorelCore::ModuleMgr;

template <class Ctrl>
bool Shown(const char* name) {
    auto* ctrl = ModuleMgr::Instance()->GetUICtrl<Ctrl>(name);
    const QuorelCore::BaseUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
    return ui != nullptr && !ui->isClose;
}

bool OnLobby() {
    const QuorelCore::BaseUI* now = QuorelCore::UIMgr::Instance()->GetNowBaseUI();
    return now != nullptr && now->uiName == "MainUI";
}

// One screen a player can have on top of the lobby, and what the back key does there.
struct TopScreen {
    const char* name;
    uint32_t open;  // 0: the lobby alone
    std::function<bool()> shown;
    bool asksToQuit;  // the lobby's exit popup answers the key
};

void PrintTo(const TopScreen& screen, std::ostream* out) {
    *out << screen.name;
}

// The whole game past a login, on the lobby with the gift switch on.
class BackKeyOnTopScreenTest : public BrixelTest::StartUpFixture,
                               public testing::WithParamInterface<TopScreen> {
  protected:
    void SetUp() override {
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [](std::string_view, const std::string&) { return true; });
        for (int i = 0; i < 60 && !OnLobby(); ++i) {
            Step(0.25);
        }
        dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"))
            ->basic()
            .gifts_switch = true;
        // The day's sign-in opens over a new day's first lobby: the cases start from the lobby.
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MM_SignInUI_Close);
        Step(1.0);
    }
    static void KeepLoggedIn() {
        QuorelCore::WSNetMgr::Instance()->isConnected = true;
        QuorelCore::AppGlobal::SetIsLoginSucceed(true);
    }
    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }
    void BackKey() {
        Runtime().QueueKeyDown(Engine::KeyCode::Escape);
        RunFrames(1);
        Runtime().QueueKeyUp(Engine::KeyCode::Escape);
        Step(1.0);
    }
};

TEST_P(BackKeyOnTopScreenTest, TheTopScreenTakesTheBackKey) {
    const TopScreen& screen = GetParam();
    ASSERT_TRUE(OnLobby());
    ASSERT_FALSE(Shown<ProjectApp::ExitToRetainUICtrl>("ExitToRetainUICtrl"));
    if (screen.open != 0) {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(screen.open);
        Step(1.0);
        ASSERT_TRUE(screen.shown()) << screen.name << " did not open";
    }
    BackKey();
    EXPECT_EQ(Shown<ProjectApp::ExitToRetainUICtrl>("ExitToRetainUICtrl"), screen.asksToQuit);
    EXPECT_EQ(Log().Has("MainUI TryQuitApp"), screen.asksToQuit);
    EXPECT_TRUE(screen.shown()) << screen.name << " closed on the back key";
}

// The exit popup opens on the Top layer: a window of that layer over the lobby leaves the key
// to the lobby, whose popup then shows over it; a screen of a higher layer that takes the
// touches, such as the cash shop, would hide the popup, so the key is the shop's, and its
// screen has no back action.
INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyOnTopScreenTest,
    testing::Values(
        TopScreen{"lobby", 0, [] { return OnLobby(); }, true},
        TopScreen{"cash shop", UICtrlMsg::PaypleRedeemUI_Open,
                  [] { return Shown<ProjectApp::PaypleRedeemUICtrl>("PaypleRedeemUICtrl"); },
                  false},
        TopScreen{"daily sign-in", UICtrlMsg::MM_SignInUI_Open,
                  [] { return Shown<ProjectApp::SignInUICtrl>("SignInUICtrl"); }, true},
        TopScreen{
            "seasonal screen", UICtrlMsg::ChristmasActivityUI_Open,
            [] { return Shown<ProjectApp::ChristmasActivityUICtrl>("ChristmasActivityUICtrl"); },
            false}),
    [](const testing::TestParamInfo<TopScreen>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
