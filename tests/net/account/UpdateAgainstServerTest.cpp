// The update prompt on the login road: the local game server offers an update in its login
// reply; the optional offer holds the start until the prompt is dismissed, the forced one ends
// the login there.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/app/AppGlobal.h"
#include "data/player/CommonConst.h"
#include "net/account/AccountFixture.h"
#include "net/account/UpdataUI.h"
#include "net/account/UpdataUICtrl.h"

namespace {

using namespace std::chrono_literals;

class UpdateAgainstServerTest : public BrixelTest::AccountFixture {
  protected:
    // The offer is scripted before the game connects, so that its first login meets it.
    void StartWithOffer(const std::string& fault) {
        ASSERT_TRUE(server.Start());
        UseServer();
        ASSERT_EQ(server.Command("fault " + fault), "ok");
        Start(0.1);
        QuorelCore::Channel::Init(
            std::make_shared<BrixelTest::AccountChannel>(events, nativeCalls));
        prompt = UICtrl<ProjectApp::UpdataUICtrl>("UpdataUICtrl");
        ASSERT_TRUE(RunUntil([this] { return IsOpen(prompt) && prompt->ui()->baseUI != nullptr; },
                             120, 1.0 / 45, 30s));
    }
    bool Started() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    void RunReal(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, 60, 1.0 / 45, time);
    }

    ProjectApp::UpdataUICtrl* prompt = nullptr;
};

TEST_F(UpdateAgainstServerTest, TheOptionalPromptsCloseLetsTheLoginFinish) {
    StartWithOffer("update-offer");
    EXPECT_TRUE(ProjectApp::CommonConst::UpdataStatus());
    RunReal(500ms);
    EXPECT_FALSE(Started());

    Click(prompt->ui()->btn_update);
    ASSERT_EQ(nativeCalls.size(), 1u);
    EXPECT_NE(nativeCalls[0].find("\"ver\":\"9.9.9\""), std::string::npos) << nativeCalls[0];
    EXPECT_FALSE(Started());

    Click(prompt->ui()->btn_close);
    EXPECT_FALSE(ProjectApp::CommonConst::UpdataStatus());
    EXPECT_TRUE(RunUntil([this] { return Started(); }, 600, 1.0 / 45, 40s));
}

TEST_F(UpdateAgainstServerTest, TheForcedPromptStopsTheLogin) {
    StartWithOffer("must-update");
    Click(prompt->ui()->btn_close);
    EXPECT_FALSE(IsOpen(prompt));
    EXPECT_FALSE(ProjectApp::CommonConst::UpdataStatus());
    RunReal(1500ms);
    EXPECT_FALSE(Started());
    EXPECT_FALSE(QuorelCore::AppGlobal::IsLoginSucceed());
}

}  // namespace
