/*
 * Tests MmUIToolCtrl, which opens money pages as children of one root object under the money
 * canvas. The fixture writes small prefab files, and most tests then create the canvas and start
 * the controller, in that order, because the root is made when the controller starts. Pages are
 * opened through static functions that return the new object, or null on failure, and are closed
 * together by a UI message.
 */
#include "money/model/MmUIToolCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EngineSingletonFixture.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "money/model/MmGlobalCtrl.h"
#include "native/ChannelMgr.h"
#include "net/session/InfoModel.h"
#include "presentation/screens/pages/BasePage.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "support/LogCapture.h"

namespace {

using Engine::SceneObject;
using ProjectApp::MmUIToolCtrl;
namespace Protocol = ProjectApp::Protocol;

class MmUIToolCtrlTest : public BrixelTest::EngineSingletonFixture {
  protected:
    MmUIToolCtrlTest() {
        // The registry is reached through static functions and may still hold the type from an
        // earlier test, so it is registered only when absent.
        if (!Engine::ComponentRegistry::Has("BasePage")) {
            Engine::ComponentRegistry::Register<QuorelCore::BasePage>("BasePage");
        }
        WriteResource("Prefab/Common/MmRootUI.json", R"({"name": "MmRootUI"})");
        WriteResource("Prefab/Test/PlainPage.json", R"({"name": "PlainPage"})");
        WriteResource("Prefab/Test/Page.json",
                      R"({"name": "Page", "components": [{"type": "BasePage"}]})");
        for (const char* path :
             {"Prefab/GpCard/GiftCardRedeemPrefab", "Prefab/PpCard/PpCardRedeemPrefab",
              "Prefab/GpCard/GiftCardRewardPrefab"}) {
            // Takes the part after the last slash, so Prefab/PpCard/PpCardRedeemPrefab gives
            // PpCardRedeemPrefab. An opened page carries this name with (Clone) added, which is
            // what the tests compare.
            const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
            WriteResource(std::string(path) + ".json",
                          R"({"name": ")" + name + R"(", "components": [{"type": "BasePage"}]})");
        }
    }
    // Runs before the base fixture is torn down, while the scene the controller works on still
    // exists.
    ~MmUIToolCtrlTest() override { tool.Dispose(); }

    // The money canvas, as the presentation's scene makes it, then the controller.
    void StartWithCanvas() {
        canvas = SceneObject::Create("MmCanvas");
        canvas->AddComponent<QuorelCore::MmCanvas>();
        tool.ctrlName = "MmUIToolCtrl";
        tool.Init();
    }
    static void CloseAll() {
        QuorelCore::UICtrlDispatcher::Instance()->Dispatch(
            ProjectApp::UICtrlMsg::UpdateUI_CloseAllMmPage);
    }

    SceneObject* canvas = nullptr;
    MmUIToolCtrl tool;
};

TEST_F(MmUIToolCtrlTest, TheRootIsMadeOnceUnderTheCanvasWhenTheControllerStarts) {
    StartWithCanvas();
    ASSERT_NE(tool.GetMmCanvas(), nullptr);
    EXPECT_TRUE(tool.isEnter());
    // Start has already made the root, so this second call must add nothing and the canvas keeps a
    // single child.
    tool.InitMmRootUI(*canvas);
    EXPECT_EQ(canvas->ChildCount(), 1u);
    EXPECT_EQ(tool.GetMmCanvas()->Parent(), canvas);
}

TEST_F(MmUIToolCtrlTest, EachFailureToOpenIsLoggedAndGivesNoPage) {
    tool.Init();  // no canvas in the scene
    EXPECT_EQ(MmUIToolCtrl::OpenTemplate("Prefab/Test/Page"), nullptr);
    EXPECT_TRUE(Log().Has("mm Canvas not init, please init mm Canvas"));
    // Stopped so that StartWithCanvas can start the same controller again, this time with a canvas
    // to find.
    tool.Dispose();
    StartWithCanvas();
    EXPECT_EQ(MmUIToolCtrl::OpenTemplate(""), nullptr);
    EXPECT_TRUE(Log().Has("prefabPath is empty"));
    EXPECT_EQ(MmUIToolCtrl::OpenTemplate("Prefab/Test/Missing"), nullptr);
    EXPECT_TRUE(Log().Has("prefab load fail Prefab/Test/Missing"));
    // A failed opening must leave nothing half made under the root.
    EXPECT_EQ(tool.GetMmCanvas()->ChildCount(), 0u);
}

TEST_F(MmUIToolCtrlTest, APageOpensUnderTheRootAndItsCloseActionRunsWhenItGoes) {
    StartWithCanvas();
    int closed = 0;
    SceneObject* page = MmUIToolCtrl::OpenTemplate("Prefab/Test/Page", [&closed] { ++closed; });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Parent(), tool.GetMmCanvas());
    // A layout without a page component opens as it is.
    SceneObject* plain = MmUIToolCtrl::OpenTemplate("Prefab/Test/PlainPage", [] {});
    ASSERT_NE(plain, nullptr);
    // A frame is run before the count is read, so that a destruction put off to the end of the
    // frame is complete.
    Engine::Object::Destroy(page);
    RunFrames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MmUIToolCtrlTest, TheRedeemPageDependsOnAHundredDollarBalance) {
    auto infoModel = std::make_unique<ProjectApp::InfoModel>();
    // Kept before the move so that the test can change the balance after the registry has taken
    // the model.
    ProjectApp::InfoModel* info = infoModel.get();
    QuorelCore::ModuleMgr::Instance()->AddModel("InfoModel", std::move(infoModel));
    info->basic().SPEC_COIN = std::make_shared<Protocol::SPEC_COIN_Basic>();
    ProjectApp::MmGlobalCtrl global;
    global.Init();
    StartWithCanvas();
    // The limit itself belongs to the upper side: 100 opens the PpCard page, 99.99 still the
    // GiftCard page. High and low balances alternate, so a page chosen once and then reused would
    // fail.
    const std::pair<float, const char*> cases[] = {{100.0f, "PpCardRedeemPrefab(Clone)"},
                                                   {99.99f, "GiftCardRedeemPrefab(Clone)"},
                                                   {250.0f, "PpCardRedeemPrefab(Clone)"},
                                                   {0.0f, "GiftCardRedeemPrefab(Clone)"}};
    for (const auto& [balance, name] : cases) {
        info->basic().SPEC_COIN->PP = balance;
        SceneObject* page = MmUIToolCtrl::OpenRedeemPage();
        ASSERT_NE(page, nullptr) << balance;
        EXPECT_EQ(page->Name(), name) << balance;
    }
    global.Dispose();
}

TEST_F(MmUIToolCtrlTest, TheRewardPageOpensItsTemplate) {
    StartWithCanvas();
    SceneObject* page = MmUIToolCtrl::OpenPpCardRewardPage("level_pass");
    ASSERT_NE(page, nullptr);
    // The function is named after PpCard, but the template it opens is the GiftCard reward page.
    EXPECT_EQ(page->Name(), "GiftCardRewardPrefab(Clone)");
}

TEST_F(MmUIToolCtrlTest, CloseAllDestroysEveryPageEmptiesTheBannerWishesAndHidesTheBanner) {
    StartWithCanvas();
    ProjectApp::ChannelMgr::isShowBanner = true;
    // One page's wish for the banner is planted by hand. The first close empties this list even
    // with no page open, while the banner flag is left alone.
    QuorelCore::BasePage::bottomBannerAdShowStatuses = {true};
    CloseAll();  // no page open: the banner stays
    EXPECT_TRUE(ProjectApp::ChannelMgr::isShowBanner);
    EXPECT_TRUE(QuorelCore::BasePage::bottomBannerAdShowStatuses.empty());

    // One page has a BasePage component and the other has none; closing must remove both.
    MmUIToolCtrl::OpenTemplate("Prefab/Test/Page");
    MmUIToolCtrl::OpenTemplate("Prefab/Test/PlainPage");
    RunFrames(1);
    CloseAll();
    // Lets the destruction finish before the children are counted.
    RunFrames(1);
    EXPECT_EQ(tool.GetMmCanvas()->ChildCount(), 0u);
    // This time pages were open, so closing them also hides the banner.
    EXPECT_FALSE(ProjectApp::ChannelMgr::isShowBanner);
}

}  // namespace
