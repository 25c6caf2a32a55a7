/*
 * Follows screens through their whole life, from a controller's request to open, through the
 * hooks, to closing and being dropped. A controller creates the screen and holds it, while the
 * manager counts the open ones and keeps shared state such as the world raycast block. The journal
 * collects hook and message names as "Screen:Hook" lines, which the tests search or compare in
 * order. Several tests end a life in an unusual way, by a double close, a scene switch, a missing
 * asset or a close from inside a hook, and check that nothing is left behind.
 */
#include "presentation/BaseUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "core/timer/TaskProcedure.h"
#include "presentation/BaseUICtrl.h"
#include "toolkit/Component.h"

namespace {

using BrixelTest::JournalUICtrl;
using BrixelTest::ScreenInfo;
using QuorelCore::UIInfo;

class BaseUITest : public BrixelTest::ScreenFixture {};

std::vector<std::string> Prefixed(const std::string& name, const std::vector<std::string>& hooks) {
    std::vector<std::string> lines;
    for (const std::string& hook : hooks) {
        lines.push_back(name + ":" + hook);
    }
    return lines;
}

// The order is part of the contract: listeners are added only after OnOpen and removed before
// OnClose, and the UIOpen and UIClose lines come last in their halves.
TEST_F(BaseUITest, OneLifeRunsEveryHookOnceInItsOrder) {
    JournalUICtrl ctrl("LifeUI", ScreenInfo(), &journal);
    ctrl.OpenUI({});
    ctrl.CloseUI({});
    EXPECT_EQ(journal,
              Prefixed("LifeUI", {"Assignment", "OnNew", "SetUIInfo", "OnInit", "OnBind",
                                  "OnOpenBefore", "OnOpen", "AddListener", "AddServerListener",
                                  "UIOpen", "RemoveListener", "RemoveServerListener", "OnClose",
                                  "OnDestroy", "UnAssignment", "UIClose"}));
}

TEST_F(BaseUITest, InitHooksSeeTheControllerAndDestroySeesNoComponent) {
    JournalUICtrl ctrl("SeenUI", ScreenInfo());
    ctrl.OpenUI({});
    // The controller's list holds weak pointers. Taking a share here keeps the screen alive past
    // CloseUI, so its final state can be read.
    std::shared_ptr<BrixelTest::JournalUI> ui = ctrl.made.at(0).lock();
    ASSERT_NE(ui, nullptr);
    ctrl.CloseUI({});
    EXPECT_TRUE(ui->ctrlSeenInSetUIInfo);
    EXPECT_FALSE(ui->baseUISeenInOnDestroy);
    EXPECT_FALSE(ui->isOpen);
    EXPECT_FALSE(ui->isVisible);
    EXPECT_TRUE(ui->isClose);
    EXPECT_EQ(ui->baseGObj, nullptr);
    EXPECT_EQ(ui->moduleMgr, nullptr);
    EXPECT_EQ(ui->uiMgr, nullptr);
}

// Open and visible are separate states: a plain open sets only isOpen, and it takes Display to set
// isVisible and show the component.
TEST_F(BaseUITest, PlainOpenLeavesItInvisibleUntilDisplay) {
    JournalUICtrl ctrl("ShownUI", ScreenInfo());
    ctrl.OpenUI({});
    QuorelCore::BaseUI* ui = ctrl.HeldUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isOpen);
    EXPECT_FALSE(ui->isVisible);
    ui->Hide();
    EXPECT_FALSE(ui->baseGObj->Visible());
    ui->Display({});
    EXPECT_TRUE(ui->isVisible);
    EXPECT_TRUE(ui->baseGObj->Visible());
    EXPECT_TRUE(mgr->IsExistUI("ShownUI"));
    EXPECT_LT(IndexOf("ShownUI:UIHide"), IndexOf("ShownUI:UIDisplay"));
}

TEST_F(BaseUITest, SecondCloseOfTheSameScreenDoesNothing) {
    JournalUICtrl ctrl("TwiceUI", ScreenInfo(), &journal);
    ctrl.OpenUI({});
    // Held here so that the second Close runs on a live screen after the controller has let it go.
    std::shared_ptr<QuorelCore::BaseUI> ui = ctrl.made.at(0).lock();
    ui->Close();
    size_t afterFirst = journal.size();
    ui->Close();
    // Closing through the controller afterwards adds no journal line either.
    ctrl.CloseUI({});
    EXPECT_EQ(journal.size(), afterFirst);
}

TEST_F(BaseUITest, OpenTwiceOpensOnceAndCloseThenOpenMakesANewScreen) {
    JournalUICtrl ctrl("AgainUI", ScreenInfo());
    ctrl.DispatchOpenUI({});
    ctrl.DispatchOpenUI({});
    EXPECT_EQ(ctrl.made.size(), 1u);
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 1);
    ctrl.DispatchCloseUI({});
    ctrl.DispatchOpenUI({});
    ASSERT_EQ(ctrl.made.size(), 2u);
    // An expired pointer proves that nothing still owns the first screen; the second open built a
    // new one instead of reviving it.
    EXPECT_TRUE(ctrl.made[0].expired());
    EXPECT_EQ(ctrl.HeldUI(), ctrl.made[1].lock().get());
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 1);
}

TEST_F(BaseUITest, ScreenClosedBehindItsControllerCanOpenAgain) {
    UIInfo info = ScreenInfo();
    info.isSwitchSceneCloseUI = true;
    JournalUICtrl ctrl("SceneUI", info);
    ctrl.OpenUI({});
    // The manager closes the screen without the controller being asked. The controller must still
    // end up holding nothing, or the next OpenUI would take the screen for open and create none.
    mgr->SwitchSceneCloseAllUI();
    EXPECT_EQ(ctrl.HeldUI(), nullptr);
    ctrl.OpenUI({});
    EXPECT_EQ(ctrl.made.size(), 2u);
    EXPECT_TRUE(mgr->IsExistUI("SceneUI"));
}

// Without a controller New has no source for the settings, so uiInfo stays empty; Open then logs
// the missing name and the manager counts no screen.
TEST_F(BaseUITest, ScreenWithoutControllerRunsNoHooks) {
    auto ui = std::make_shared<QuorelCore::BaseUI>();
    ui->New();
    EXPECT_EQ(ui->moduleMgr, nullptr);
    EXPECT_TRUE(ui->uiInfo.packageName.empty());
    ui->Open({});
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
    EXPECT_TRUE(Log().HasContaining("UI Name Is Null"));
}

// The two names form the asset a screen asks for; the first field only labels the test.
struct MissingCase {
    const char* name;
    const char* packageName;
    const char* assetName;
};

class MissingScreenTest : public BaseUITest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingScreenTest, IsLoggedDroppedAndCompletesTheWaitingStep) {
    UIInfo info = ScreenInfo();
    info.packageName = GetParam().packageName;
    info.assetName = GetParam().assetName;
    // Both settings affect state outside the screen. They are switched on so that a failed open
    // which did not undo them would show in the tap and reference count checks below.
    info.isClosetWorldRaycast = true;
    info.isNeedUIMask = true;
    JournalUICtrl ctrl("GoneUI", info);
    bool completed = false;
    // Stands for a step that waits for the screen. It must complete on failure too, or whatever is
    // queued behind it would never go on.
    ctrl.waitingProcedure = std::make_shared<QuorelCore::TaskProcedure>(nullptr, nullptr);
    ctrl.waitingProcedure->onComplete =
        QuorelCore::Action::FromFunction([&completed] { completed = true; });

    ctrl.OpenUI({});

    EXPECT_TRUE(completed);
    EXPECT_EQ(ctrl.HeldUI(), nullptr);
    EXPECT_EQ(ctrl.failedOpens, 1);
    // For the first case the log must contain "GoneUI T999_none/com_screen"; with an empty package
    // name it is "GoneUI /com_screen".
    EXPECT_TRUE(Log().HasContaining(std::string("GoneUI ") + GetParam().packageName + "/" +
                                    GetParam().assetName));
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
    EXPECT_TRUE(WorldTapsOn());
    EXPECT_EQ(mgr->closeWorldRaycastRefCount, 0);

    // Once the screen's settings are right, the next request opens it.
    ctrl.settings = ScreenInfo();
    ctrl.OpenUI({});
    EXPECT_TRUE(mgr->IsExistUI("GoneUI"));
}

// The last argument turns each label into the test's suffix, such as NoPackage, which must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, MissingScreenTest,
                         ::testing::Values(MissingCase{"NoPackage", "T999_none", "com_screen"},
                                           MissingCase{"NoComponent", "T900_screens", "com_none"},
                                           MissingCase{"EmptyPackage", "", "com_screen"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The settings turn on everything an open screen could leave running: a raycast block, a tick, an
// opening animation and a place in the record of normal screens. Closing from within OnBind or
// OnOpen must stop the opening before any of them takes hold.
TEST_F(BaseUITest, ScreenClosedByItsOwnOpenHooksNeverListensAndIsNotCounted) {
    UIInfo info = ScreenInfo(QuorelCore::UILayerType::Normal);
    info.isClosetWorldRaycast = true;
    info.isTickUpdate = true;
    info.isNeedOpenAnim = true;
    JournalUICtrl ctrl("SelfCloseUI", info, &journal);
    for (const char* hook : {"OnBind", "OnOpen"}) {
        SCOPED_TRACE(hook);
        // Lines of the previous round would otherwise satisfy or break the checks of this one.
        journal.clear();
        // Created directly instead of through OpenUI, so the hook can be set before the opening
        // starts.
        auto ui = ctrl.CreateUI<BrixelTest::JournalUI>("SelfCloseUI", info, &journal);
        auto closeSelf = [](BrixelTest::JournalUI& self) { self.Close(); };
        (std::string(hook) == "OnBind" ? ui->onBind : ui->onOpen) = closeSelf;
        ui->Open({});
        // Gives a leftover tick or animation time to show itself before the journal is checked.
        Runtime().RunFor(0.5);
        EXPECT_FALSE(Journaled("SelfCloseUI:AddListener"));
        EXPECT_FALSE(Journaled("SelfCloseUI:UIOpen"));
        EXPECT_FALSE(Journaled("SelfCloseUI:OnUpdate"));
        EXPECT_FALSE(Journaled("SelfCloseUI:OnOpenUIAnimEnd"));
        // The close is announced even though the open never was, so a listener can see UIClose
        // without a matching UIOpen.
        EXPECT_TRUE(Journaled("SelfCloseUI:UIClose"));
        EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
        EXPECT_TRUE(mgr->NormalUIRecord().empty());
        EXPECT_EQ(mgr->closeWorldRaycastRefCount, 0);
        EXPECT_TRUE(WorldTapsOn());
    }
}

}  // namespace
