/*
 * Starts the whole game, passes the login with a prepared reply and presses the back key on the
 * lobby. SetUp brings the game to the lobby, BackKey feeds key events through the runtime, and
 * Popup reads the exit popup from its registered controller.
 */
#include <gtest/gtest.h>

#include "activities/exit/ExitToRetainUI.h"
#include "activities/exit/ExitToRetainUICtrl.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartUpFixture.h"
#include "engine/app/Application.h"
#include "engine/input/InputTypes.h"
#include "net/WSNetMgr.h"
#include "presentation/screens/UIMgr.h"

namespace {

using QuorelCore::ModuleMgr;

// The whole game past a login, on the lobby.
class ExitFromLobbyTest : public BrixelTest::StartUpFixture {
  protected:
    void SetUp() override {
        QuorelCore::AppConst::IsConfigRollback = true;
        Launch();
        Run(1.0);
        GiveLoginReply();
        // This sender transmits nothing and reports success for each message, so no server is
        // needed.
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [](std::string_view, const std::string&) { return true; });
        // Stops as soon as the lobby shows, or after 60 steps of 0.25 seconds, 15 in all; the test
        // therefore asserts OnLobby before it relies on it.
        for (int i = 0; i < 60 && !OnLobby(); ++i) {
            Step(0.25);
        }
    }
    void Step(double seconds) {
        Run(seconds);
        KeepLoggedIn();
    }
    static bool OnLobby() {
        const QuorelCore::BaseUI* now = QuorelCore::UIMgr::Instance()->GetNowBaseUI();
        return now != nullptr && now->uiName == "MainUI";
    }
    void BackKey() {
        Runtime().QueueKeyDown(Engine::KeyCode::Escape);
        // Key down and key up each get a frame of their own, so the game sees a press and then a
        // release.
        RunFrames(1);
        Runtime().QueueKeyUp(Engine::KeyCode::Escape);
        RunFrames(1);
        KeepLoggedIn();
    }
    static ProjectApp::ExitToRetainUI* Popup() {
        return ModuleMgr::Instance()
            ->GetUICtrl<ProjectApp::ExitToRetainUICtrl>("ExitToRetainUICtrl")
            ->ui();
    }
};

TEST_F(ExitFromLobbyTest, TheBackKeyOnTheLobbyShowsThePopupOnce) {
    ASSERT_TRUE(OnLobby());
    ASSERT_EQ(nullptr, Popup());
    BackKey();
    ProjectApp::ExitToRetainUI* popup = Popup();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(Log().Has("MainUI TryQuitApp"));
    BackKey();
    EXPECT_EQ(popup, Popup()) << "the popup is now the current screen; nothing more opens";
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
}

}  // namespace
