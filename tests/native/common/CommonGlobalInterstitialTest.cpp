/*
 * Asks the common globals for the close-panel interstitial and follows the request through the
 * countdown screen to the host's advert and back to the caller's callback. The return value says
 * whether an advert is on its way, and the callback gives the outcome. An accepted request is
 * answered after the advert closes, a refused one before the call returns. Waiting is done in
 * engine time, so the tests depend on frames being run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/UIMgrRegister.h"
#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "native/AdvertFixture.h"
#include "native/IntersitalCD.h"
#include "native/common/CommonGlobal.h"
#include "native/services/InterstitialUICtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"

namespace {

using Host::AndroidHost;
using ProjectApp::CommonGlobal;

// The close-panel interstitial asked of the common globals, over the advert facade with its
// countdown screen and cool-down as the start-up makes them, for a player with user info.
class CommonGlobalInterstitialTest : public BrixelTest::AdvertFixture {
  protected:
    // The resource root and the binders have to be set before the screen manager loads its
    // packages, and the countdown controller needs those screens.
    CommonGlobalInterstitialTest() {
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ProjectApp::UIMgrRegister::AutoRegisterBinder();
        QuorelCore::UIMgr* screens = QuorelCore::UIMgr::Instance();
        screens->RegisterCommonPackages({"A000_common", "A001_commonModule"});
        screens->Init();
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        countdown.ctrlName = "InterstitialUICtrl";
        countdown.Init();
        Engine::SceneObject::Create("IntersitalCD")->AddComponent<ProjectApp::IntersitalCD>();
        // A fixed seed makes any random choice the same in every run.
        Engine::Random::InitState(7);
        info.infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
        info.infoData->basic = std::make_shared<ProjectApp::Protocol::Basic>();
        CommonGlobal::Instance()->infoModel = &info;
        // Gives the cool-down component a frame to start, which sets its counters to zero. A value
        // left by an earlier test could otherwise hold the advert back.
        RunFrames(1);
        AndroidHost::ClearCalls();
    }
    ~CommonGlobalInterstitialTest() override { countdown.Dispose(); }

    // A player counts as VIP through an owned item with the id "vip", so a list with that one item
    // is enough.
    void MakeVip() {
        QuorelCore::Data::IAPItem item;
        item.id = "vip";
        info.infoData->basic->IAP_items =
            std::make_shared<std::vector<QuorelCore::Data::IAPItem>>(1, item);
    }

    ProjectApp::InterstitialUICtrl countdown;
    ProjectApp::InfoModel info;
};

TEST_F(CommonGlobalInterstitialTest, APlayerWhoIsNotVipSeesTheClosePanelAdvertAndHearsItsClose) {
    std::vector<bool> answers;
    EXPECT_TRUE(CommonGlobal::Instance()->ShowInterstitialAd(7, Recorder(answers)));
    // Accepted but not answered yet: the countdown comes first, and the 2.2 seconds below take the
    // request past it.
    EXPECT_TRUE(answers.empty());
    RunFor(2.2);
    EXPECT_EQ(std::vector<std::string>{"Interstitial_fs_close"}, ArgsOf("showInterstitialAd"));
    RunFrames(2);
    EXPECT_EQ(std::vector<bool>{true}, answers);
}

TEST_F(CommonGlobalInterstitialTest, AVipOrAnAdvertNotLoadedAnswersFalseAtOnceAndShowsNothing) {
    struct Case {
        const char* name;
        bool vip;
        bool ready;
    };
    // Each case has one reason to refuse. The VIP has an advert ready, so only the VIP item can
    // stop it, and the second player is no VIP but has nothing loaded.
    for (const Case& c : {Case{"vip", true, true}, Case{"not loaded", false, false}}) {
        if (c.vip) {
            MakeVip();
        }
        AndroidHost::Script().interstitialReady = c.ready;
        std::vector<bool> answers;
        EXPECT_FALSE(CommonGlobal::Instance()->ShowInterstitialAd(0, Recorder(answers))) << c.name;
        EXPECT_EQ(std::vector<bool>{false}, answers) << c.name;
        // Longer than the 2.2 seconds in which an accepted request shows its advert, so one
        // started by mistake would be seen. The second look at the answers rules out a late or
        // repeated callback.
        RunFor(2.5);
        EXPECT_EQ(0u, CountOf("showInterstitialAd")) << c.name;
        EXPECT_EQ(std::vector<bool>{false}, answers) << c.name;
        // Takes the item away again, so that the next case does not run as a VIP.
        info.infoData->basic->IAP_items.reset();
    }
}

TEST_F(CommonGlobalInterstitialTest, WithoutACallbackAndNoAdvertNothingIsCalled) {
    AndroidHost::Script().interstitialReady = false;
    // The refusal would normally call back at once, so this path has to check for an empty
    // callback first.
    EXPECT_FALSE(CommonGlobal::Instance()->ShowInterstitialAd(0, nullptr));
    RunFor(2.5);
    EXPECT_EQ(0u, CountOf("showInterstitialAd"));
}

}  // namespace
