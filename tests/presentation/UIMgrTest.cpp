/*
 * Drives the screen manager singleton from registration and Init through opening, closing,
 * stacking, queuing and reparenting of screens. The plain manager tests call Init themselves where
 * they need it, while the screen tests work through the fixture's mgr. Controllers open JournalUI
 * screens whose hooks add "name:hook" entries to a shared journal, so call order is checked by
 * comparing positions in it. Animations advance when a test runs the runtime, which lets a test
 * look at the state before and after a tween ends. The last test sends random requests and checks
 * the manager's lists and tap count after each step.
 */
#include "presentation/screens/UIMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "core/EngineSingletonFixture.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Config.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ObjectFactory.h"
#include "toolkit/Package.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"

namespace {

using QuorelCore::UIMgr;

// An empty fixture that names the suite. The TEST_F placed after this namespace closes still
// resolves to this class, as googletest requires one fixture class per suite.
class UIMgrTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(UIMgrTest, CommonPackagesKeepTheirFirstPlaceWithoutDuplicates) {
    UIMgr* uiMgr = UIMgr::Instance();
    uiMgr->RegisterCommonPackages({"A000_common", "A001_commonModule"});
    uiMgr->RegisterCommonPackage("A000_common");
    // Mixes a new name with a known one: A001_commonModule stays at index 1 and C505_tips is
    // appended at index 2, each stored with the "UI/" prefix.
    uiMgr->RegisterCommonPackages({"C505_tips", "A001_commonModule"});
    EXPECT_EQ(uiMgr->commonPackagePaths,
              (std::vector<std::string>{"UI/A000_common", "UI/A001_commonModule", "UI/C505_tips"}));
}

TEST_F(UIMgrTest, TheFirstFontNameBecomesTheDefault) {
    UIMgr::Instance()->RegisterFont("ARIALBD", {"framd", "Impact"});
    EXPECT_EQ(UIMgr::Instance()->uiDefaultFontName, "ARIALBD");
}

}  // namespace

TEST_F(UIMgrTest, InitLoadsTheCommonPackagesAndSkipsAMissingOne) {
    // The package file has to be in place before Init, because that is where the registered
    // packages are loaded.
    WriteResource("UI/T900_screens.json", BrixelTest::kScreenPackage);
    UIMgr* uiMgr = UIMgr::Instance();
    uiMgr->RegisterFont("ARIALBD", {});
    // The missing package is listed first, so a load that stopped at the first failure would also
    // leave T900_screens unloaded and be caught below.
    uiMgr->RegisterCommonPackages({"T999_missing", "T900_screens"});
    uiMgr->Init();
    EXPECT_NE(Toolkit::Package::GetByName("T900_screens"), nullptr);
    EXPECT_EQ(Toolkit::Package::GetByName("T999_missing"), nullptr);
    EXPECT_EQ(Toolkit::Config::defaultFont, "ARIALBD");
    // No screen is open yet; the eleven entries match the number of layer windows.
    EXPECT_EQ(uiMgr->GetGRootAllUI().size(), 11u);
    EXPECT_TRUE(Log().Has("[UIMgr]InitUIMgr"));
    EXPECT_TRUE(Log().Has("[UIMgr]StandardResolution: (720, 1280)"));
}

TEST_F(UIMgrTest, CentreAndFullScreenFollowTheRootSize) {
    UIMgr* uiMgr = UIMgr::Instance();
    uiMgr->Init();
    Toolkit::Root* root = Toolkit::Root::Instance();
    Toolkit::Component box;
    box.SetSize(200, 100);
    // Centring halves the space left over on each axis: on a root 720 wide, a box of 200 would get
    // x = (720 - 200) * 0.5 = 260.
    uiMgr->SetGObjectPosCenter(&box);
    EXPECT_FLOAT_EQ(box.X(), (root->Width() - 200) * 0.5f);
    EXPECT_FLOAT_EQ(box.Y(), (root->Height() - 100) * 0.5f);
    // Full screen is reached by scaling each axis on its own, so proportions are not kept: a 720
    // by 1280 root would give factors of 3.6 and 12.8 for this box.
    uiMgr->SetGObjectFullScreen(&box);
    EXPECT_FLOAT_EQ(box.ScaleX(), root->Width() / 200);
    EXPECT_FLOAT_EQ(box.ScaleY(), root->Height() / 100);
    // A component without a size would make the factor a division by zero, so its scale has to
    // stay at 1.
    Toolkit::Component empty;
    uiMgr->SetGObjectFullScreen(&empty);
    EXPECT_FLOAT_EQ(empty.ScaleX(), 1.0f);
}

// --- screens through the manager ---

namespace {

using BrixelTest::JournalUI;
using BrixelTest::JournalUICtrl;
using BrixelTest::ScreenInfo;
using QuorelCore::UIInfo;
using QuorelCore::UILayerType;

class UIMgrScreenTest : public BrixelTest::ScreenFixture {
  protected:
    // Takes the info by value, so the caller's settings stay unchanged and the helpers can be
    // nested, as in Blocking(Animated(ScreenInfo())).
    static UIInfo Animated(UIInfo info) {
        info.isNeedOpenAnim = true;
        info.isNeedCloseAnim = true;
        return info;
    }
    // Marks a screen that adds one to closeWorldRaycastRefCount while it is open or closing; world
    // taps come back when the count returns to zero.
    static UIInfo Blocking(UIInfo info) {
        info.isClosetWorldRaycast = true;
        return info;
    }
};

TEST_F(UIMgrScreenTest, ElevenLayerWindowsAreNamedAndSortedByLayerNumber) {
    Toolkit::Root* root = Toolkit::Root::Instance();
    ASSERT_EQ(mgr->uiLayerWindowDict.size(), 11u);
    for (int layer = 0; layer < 11; ++layer) {
        Toolkit::Window* window = mgr->GetLayerWindow(layer);
        // Must be an ASSERT, since the lines below read through the pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name, QuorelCore::UILayerConst::AllUILayer[layer]);
        EXPECT_EQ(window->SortingOrder(), layer);
        // For layer 0 the window is compared with itself and both sides are false; for layers 1 to
        // 10 the window has to stand after that of layer 0 among the root's children.
        EXPECT_EQ(root->GetChildIndex(window) > root->GetChildIndex(mgr->GetLayerWindow(0)),
                  layer > 0);
    }
    // A Highest screen opened before a Top screen is still drawn above it.
    JournalUICtrl highest("HighUI", ScreenInfo(UILayerType::Highest));
    JournalUICtrl top("TopUI", ScreenInfo(UILayerType::Top));
    highest.OpenUI({});
    top.OpenUI({});
    // Compares the parents of the two screens, because the root's child index applies to its
    // direct children. A higher index is drawn later and so lies on top.
    EXPECT_GT(root->GetChildIndex(highest.HeldUI()->baseGObj->Parent()),
              root->GetChildIndex(top.HeldUI()->baseGObj->Parent()));
}

TEST_F(UIMgrScreenTest, OpenWithMaskAnimationAndBlockingRunsEveryHookBeforeTheTween) {
    UIInfo info = Blocking(Animated(ScreenInfo()));
    info.isNeedUIMask = true;
    JournalUICtrl ctrl("AnimUI", info, &journal);
    ctrl.OpenUI({});
    JournalUI* ui = ctrl.Held();
    ASSERT_NE(ui, nullptr);

    // Index 0 puts the mask beneath the rest of the screen's content.
    EXPECT_EQ(ui->baseUI->GetChildAt(0), ui->uiMask);
    EXPECT_EQ(ui->uiMask->name, "UIMask");
    EXPECT_EQ(ui->uiMask->Color().a, 0.65f);
    EXPECT_EQ(mgr->closeWorldRaycastRefCount, 1);
    EXPECT_FALSE(WorldTapsOn());
    // No time has passed since OpenUI, so this is the scale the tween starts from; the 0.65 above
    // is the mask's alpha.
    EXPECT_FLOAT_EQ(ui->baseGObj->ScaleX(), 0.65f);
    EXPECT_TRUE(Journaled("AnimUI:UIOpen"));
    EXPECT_FALSE(Journaled("AnimUI:OnOpenUIAnimEnd"));

    // The two runs bracket the end of the tween: it is still going after 0.2 s and has ended by
    // 0.2 + 0.15 = 0.35 s, with the scale back at 1.
    Runtime().RunFor(0.2);
    EXPECT_FALSE(Journaled("AnimUI:OnOpenUIAnimEnd"));
    Runtime().RunFor(0.15);
    EXPECT_TRUE(Journaled("AnimUI:OnOpenUIAnimEnd"));
    EXPECT_FLOAT_EQ(ui->baseGObj->ScaleX(), 1.0f);
}

TEST_F(UIMgrScreenTest, CloseAnimationHidesAtOnceButDestroysAndFreesTapsAfterIt) {
    JournalUICtrl ctrl("CloseUI", Blocking(Animated(ScreenInfo())), &journal);
    ctrl.OpenUI({});
    // Lets the open animation finish first, so that the close starts from a fully opened screen.
    Runtime().RunFor(0.4);
    ctrl.CloseUI({});
    // Closing has two stages. The screen leaves the list of existing screens and gets OnClose at
    // once, while UIClose, the end of the animation and OnDestroy wait for the tween. In between
    // it counts as closing and still holds world taps off.
    EXPECT_FALSE(mgr->IsExistUI("CloseUI"));
    EXPECT_TRUE(Journaled("CloseUI:OnClose"));
    EXPECT_FALSE(Journaled("CloseUI:UIClose"));
    EXPECT_FALSE(WorldTapsOn());
    EXPECT_EQ(mgr->ClosingUICount(), 1);

    Runtime().RunFor(0.35);
    EXPECT_TRUE(Journaled("CloseUI:UIClose"));
    EXPECT_LT(IndexOf("CloseUI:OnCloseUIAnimEnd"), IndexOf("CloseUI:OnDestroy"));
    EXPECT_TRUE(WorldTapsOn());
    EXPECT_EQ(mgr->ClosingUICount(), 0);
    // The made list holds weak pointers, so an expired entry shows that the last owner has let the
    // screen go, although the controller itself still lives.
    EXPECT_TRUE(ctrl.made.at(0).expired());
}

TEST_F(UIMgrScreenTest, WorldTapsStayOffUntilTheLastBlockingScreenIsDestroyed) {
    JournalUICtrl first("FirstUI", Blocking(ScreenInfo()));
    // Only the second screen is animated, so its destruction comes later than its close request,
    // while the first one is gone at once.
    JournalUICtrl second("SecondUI", Blocking(Animated(ScreenInfo())));
    first.OpenUI({});
    second.OpenUI({});
    EXPECT_EQ(mgr->closeWorldRaycastRefCount, 2);
    first.CloseUI({});
    // The count went from 2 to 1 here; switching taps back on at the first close would let them
    // through under the second screen.
    EXPECT_FALSE(WorldTapsOn());
    second.CloseUI({});
    // The close was requested but its animation still runs, so the screen keeps its share of the
    // count until it is destroyed.
    EXPECT_FALSE(WorldTapsOn());
    Runtime().RunFor(0.35);
    EXPECT_TRUE(WorldTapsOn());
    EXPECT_EQ(mgr->closeWorldRaycastRefCount, 0);
}

TEST_F(UIMgrScreenTest, CloseDuringTheOpenAnimationNeverEndsTheOpenAnimation) {
    JournalUICtrl ctrl("QuickUI", Animated(ScreenInfo()), &journal);
    ctrl.OpenUI({});
    // Stops inside the open tween, which takes more than 0.2 s.
    Runtime().RunFor(0.1);
    ctrl.CloseUI({});
    // Long enough for either animation to run out, so a missing OnOpenUIAnimEnd means the open
    // tween was dropped and not merely late.
    Runtime().RunFor(1.0);
    EXPECT_FALSE(Journaled("QuickUI:OnOpenUIAnimEnd"));
    EXPECT_TRUE(Journaled("QuickUI:OnDestroy"));
}

TEST_F(UIMgrScreenTest, NormalStackPushesOneOfTwinsAndKeepsAScreenClosedUnderTheTop) {
    UIInfo normal = ScreenInfo(UILayerType::Normal);
    JournalUICtrl a("TwinA", normal);
    JournalUICtrl b("TwinB", normal);
    a.OpenUI({});
    // Both twins use the same settings and differ in name and controller. The second one opens but
    // is not pushed, so the record stays at one entry with the first twin on top.
    b.OpenUI({});
    ASSERT_EQ(mgr->NormalUIRecord().size(), 1u);
    EXPECT_EQ(mgr->GetNowBaseUI(), a.HeldUI());

    UIInfo other = normal;
    // Changing the asset alone is enough for the next screen to count as a different one and be
    // pushed.
    other.assetName = "com_sub";
    JournalUICtrl c("OtherUI", other);
    c.OpenUI({});
    EXPECT_EQ(mgr->GetNowBaseUI(), c.HeldUI());
    EXPECT_EQ(mgr->GetBeforeBaseUI(), a.HeldUI());
    a.CloseUI({});
    // Closing a screen that lies under the top leaves its entry in place, so the record still has
    // two.
    EXPECT_EQ(mgr->NormalUIRecord().size(), 2u);
    // Closing the top does shrink the record, from 2 to 1, and with a single entry left there is
    // no screen before the current one.
    c.CloseUI({});
    EXPECT_EQ(mgr->NormalUIRecord().size(), 1u);
    EXPECT_EQ(mgr->GetBeforeBaseUI(), nullptr);

    // A Top screen never enters the stack.
    JournalUICtrl top("TopUI", ScreenInfo(UILayerType::Top));
    top.OpenUI({});
    EXPECT_EQ(mgr->NormalUIRecord().size(), 1u);
}

TEST_F(UIMgrScreenTest, AGivenBackMaskTakesTheNextScreensColourAndAlpha) {
    UIInfo plain = ScreenInfo();
    plain.isNeedUIMask = true;
    JournalUICtrl first("MaskA", plain);
    first.OpenUI({});
    // This pointer is kept past the close of its screen, which works because the mask is given
    // back for reuse and the second screen receives the very same object.
    Toolkit::Graph* mask = first.HeldUI()->uiMask;
    first.CloseUI({});

    UIInfo custom = plain;
    custom.uiMaskCustomColor = Engine::Color(1, 0, 0, 0.3f);
    JournalUICtrl second("MaskB", custom);
    second.OpenUI({});
    EXPECT_EQ(second.HeldUI()->uiMask, mask);
    EXPECT_EQ(mask->Color().r, 1.0f);
    // The custom colour's 0.3 is read from the object's own alpha, while the default mask's 0.65
    // was read from the alpha inside its colour.
    EXPECT_FLOAT_EQ(mask->Alpha(), 0.3f);
    // A reused mask has to be shown again and placed at the bottom of its new screen, whatever
    // state the previous close left it in.
    EXPECT_TRUE(mask->Visible());
    EXPECT_EQ(second.HeldUI()->baseUI->GetChildAt(0), mask);
}

TEST_F(UIMgrScreenTest, MaskTapClosesTheScreenThroughItsController) {
    UIInfo info = ScreenInfo();
    info.isNeedUIMask = true;
    info.isNeedUIMaskCloseEvent = true;
    JournalUICtrl ctrl("TapUI", info);
    ctrl.OpenUI({});
    // The click goes straight to the mask, so no hit testing takes part.
    ctrl.HeldUI()->uiMask->DispatchEvent(Toolkit::EventType::Click);
    // A close that went past the controller would leave it holding a closed screen; null shows
    // that it let go as well.
    EXPECT_EQ(ctrl.HeldUI(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("TapUI"));
}

TEST_F(UIMgrScreenTest, QueuedScreensOpenOneAtATimeAndAFailedOneIsSkipped) {
    JournalUICtrl first("QFirst", Animated(ScreenInfo()));
    UIInfo broken = ScreenInfo();
    broken.assetName = "com_missing";
    JournalUICtrl failing("QBroken", broken);
    JournalUICtrl third("QThird", ScreenInfo());
    // CreateUI makes the screen without opening it; OpenUISequence puts it in the queue and opens
    // it when its turn comes.
    auto a = first.CreateUI<JournalUI>("QFirst", first.settings, nullptr);
    auto b = failing.CreateUI<JournalUI>("QBroken", broken, nullptr);
    auto c = third.CreateUI<JournalUI>("QThird", third.settings, nullptr);
    a->OpenUISequence({});
    b->OpenUISequence({});
    c->OpenUISequence({});
    EXPECT_TRUE(mgr->IsExistUI("QFirst"));
    EXPECT_FALSE(mgr->IsExistUI("QThird"));
    // The launched screen stays at the head of the queue until it is destroyed, so all three are
    // still counted.
    EXPECT_EQ(mgr->UISequenceQueue().size(), 3u);

    a->Close();
    EXPECT_FALSE(mgr->IsExistUI("QThird"));
    // The first screen's close is animated, and its turn ends when that animation does. The broken
    // one behind it fails to open and is passed over in the same move, taking the queue from 3 to
    // 1 with QThird launched.
    Runtime().RunFor(0.35);
    EXPECT_TRUE(mgr->IsExistUI("QThird"));
    EXPECT_EQ(mgr->UISequenceQueue().size(), 1u);
    c->Close();
    EXPECT_TRUE(mgr->UISequenceQueue().empty());
}

TEST_F(UIMgrScreenTest, EmptyNameIsRefusedWithTheTypeAndNames) {
    JournalUICtrl ctrl("", ScreenInfo());
    ctrl.OpenUI({});
    EXPECT_TRUE(
        Log().HasContaining("[UIMgr]Create JournalUI T900_screens/com_screen UI Name Is Null"));
    // The refusal leaves nothing behind: no screen is counted as existing and the controller holds
    // none.
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
    EXPECT_EQ(ctrl.HeldUI(), nullptr);
}

// The screen class of a package exported again without the child it binds.
class MisboundScreen : public Toolkit::Component {
  public:
    // Asks for a button at child index 7, which com_screen does not have.
    static constexpr Toolkit::BoundMember kMembers[] = {
        Toolkit::BoundMember::Child(7, "btn_gone", Toolkit::ChildKind::Button)};
    void OnConstructed() override {
        Toolkit::Component::OnConstructed();
        // The 0 is a position in kMembers, not a child index: entry 0 is the one that asks for
        // child 7.
        Toolkit::MemberBinder(*this, "ui://t900scrnscr0", kMembers).ChildAt<Toolkit::Button>(0);
    }
};

// A screen whose package disagrees with its binding does not open: the cast error is logged
// naming the package, the component and the index, and the controller holds no screen.
TEST_F(UIMgrScreenTest, AScreenWhosePackageDisagreesWithItsBindingIsRefused) {
    // Must be set before the screen is opened, since the factory picks the class when it builds
    // the component.
    Toolkit::ObjectFactory::SetExtension("ui://T900_screens/com_screen",
                                         [] { return std::make_unique<MisboundScreen>(); });
    JournalUICtrl ctrl("MisboundUI", ScreenInfo());
    ctrl.OpenUI({});
    EXPECT_TRUE(
        Log().HasContaining("[UIMgr]Create T900_screens/com_screen Failed: cast error: "
                            "T900_screens/com_screen (ui://t900scrnscr0): child 7 "
                            "(btn_gone) is missing"));
    EXPECT_FALSE(mgr->IsExistUI("MisboundUI"));
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
    EXPECT_EQ(ctrl.HeldUI(), nullptr);
    // The extension is registered statically, so leaving it would make later tests build
    // com_screen as a MisboundScreen. The checks above are EXPECTs, which do not return early, so
    // this line is reached even if one of them fails.
    Toolkit::ObjectFactory::Clear();
}

TEST_F(UIMgrScreenTest, TickedScreensUpdateEveryFrameAndOneClosedMidWalkIsSkipped) {
    UIInfo ticked = ScreenInfo();
    ticked.isTickUpdate = true;
    JournalUICtrl victim("VictimUI", ticked, &journal);
    JournalUICtrl closer("CloserUI", ticked, &journal);
    victim.OpenUI({});
    closer.OpenUI({});
    // The walk goes newest first: the closer runs first and closes the victim.
    closer.Held()->onUpdate = [&victim](JournalUI&) { victim.CloseUI({}); };
    Runtime().RunFrames(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "CloserUI:OnUpdate"), 3);
    // The victim was still open when the frame's walk began, so the walk has to notice a screen
    // closed under it and pass it over.
    EXPECT_FALSE(Journaled("VictimUI:OnUpdate"));

    // This one leaves isTickUpdate unset and therefore gets no updates.
    JournalUICtrl still("StillUI", ScreenInfo(), &journal);
    still.OpenUI({});
    Runtime().RunFrames(2);
    EXPECT_FALSE(Journaled("StillUI:OnUpdate"));
}

TEST_F(UIMgrScreenTest, SceneSwitchClosesOnlyFlaggedScreensNewestFirst) {
    UIInfo flagged = ScreenInfo();
    flagged.isSwitchSceneCloseUI = true;
    JournalUICtrl a("SwA", flagged, &journal);
    // The unflagged screen opens between the two flagged ones, so the walk has to step over it and
    // still reach SwA.
    JournalUICtrl keep("Keep", ScreenInfo(), &journal);
    JournalUICtrl b("SwB", flagged, &journal);
    a.OpenUI({});
    keep.OpenUI({});
    b.OpenUI({});
    mgr->SwitchSceneCloseAllUI();
    EXPECT_TRUE(mgr->IsExistUI("Keep"));
    EXPECT_FALSE(mgr->IsExistUI("SwA"));
    EXPECT_FALSE(mgr->IsExistUI("SwB"));
    EXPECT_LT(IndexOf("SwB:UIClose"), IndexOf("SwA:UIClose"));
}

TEST_F(UIMgrScreenTest, ButtonsAtAnyDepthGetTheCentredPressPivot) {
    JournalUICtrl ctrl("PressUI", ScreenInfo());
    ctrl.OpenUI({});
    Toolkit::Component* screen = ctrl.HeldUI()->baseUI;
    auto* outer = screen->GetChild("btn_close")->As<Toolkit::Button>();
    // One button is a direct child of the screen and the other sits inside a nested component, so
    // a pass over the direct children alone would miss the second.
    auto* inner =
        screen->GetChild("com_inner")->AsComponent()->GetChild("btn_inner")->As<Toolkit::Button>();
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    for (Toolkit::Button* button : {outer, inner}) {
        EXPECT_EQ(button->PivotX(), 0.5f);
        EXPECT_EQ(button->PivotY(), 0.5f);
        EXPECT_TRUE(button->pressEffect);
    }
    // Changing the pivot must not shift the button, so its x is still 10.
    EXPECT_FLOAT_EQ(outer->X(), 10.0f);
}

TEST_F(UIMgrScreenTest, SubScreensSitOnTopOfTheScreenAndCloseWithIt) {
    JournalUICtrl ctrl("HostUI", ScreenInfo());
    ctrl.OpenUI({});
    QuorelCore::BaseUI* ui = ctrl.HeldUI();
    QuorelCore::SubUI* sub = ui->OpenSubUI("com_sub");
    ASSERT_NE(sub, nullptr);
    // The last child is drawn on top.
    EXPECT_EQ(ui->baseUI->GetChildAt(ui->baseUI->NumChildren() - 1), sub->ui);
    EXPECT_EQ(ui->OpenSubUI("T900_screens", "com_none"), nullptr);
    ui->CloseSubUI(sub);
    // Closing the only sub screen empties the list but keeps it; closing the host below removes
    // the list itself, leaving a null pointer.
    EXPECT_TRUE(ui->subUIs->empty());
    ui->OpenSubUI("com_sub");
    // The made list does not own the screen, so this pointer keeps it alive past the close for its
    // fields to be read.
    std::shared_ptr<QuorelCore::BaseUI> held = ctrl.made.at(0).lock();
    ctrl.CloseUI({});
    EXPECT_EQ(held->subUIs, nullptr);
}

TEST_F(UIMgrScreenTest, MovedObjectsKeepTheirScreenPlaceAndGoBackToTheirIndex) {
    JournalUICtrl ctrl("MoveUI", ScreenInfo());
    ctrl.OpenUI({});
    Toolkit::Component* inner = ctrl.HeldUI()->baseUI->GetChild("com_inner")->AsComponent();
    inner->SetPosition(100, 200);
    Toolkit::Object* button = inner->GetChild("btn_inner");
    // The place on the root is the yardstick, because the local position changes with each new
    // parent.
    Engine::Vector2 before = button->LocalToRoot({0, 0});

    mgr->SetGObjectUILayer(7, {button});
    EXPECT_EQ(button->Parent(), mgr->GetLayerWindow(7));
    EXPECT_FLOAT_EQ(button->LocalToRoot({0, 0}).x, before.x);
    EXPECT_FLOAT_EQ(button->LocalToRoot({0, 0}).y, before.y);
    // A second move keeps the first origin.
    mgr->SetGObjectUILayer(8, {button});
    // One entry for the button, not two. Had the second move recorded layer 7 as the origin, the
    // reset would send it there instead of back to com_inner.
    EXPECT_EQ(mgr->TempGObjectParentCount(), 1);

    mgr->ResetGObjectUILayer({button});
    EXPECT_EQ(button->Parent(), inner);
    EXPECT_EQ(inner->GetChildIndex(button), 0);
    EXPECT_FLOAT_EQ(button->LocalToRoot({0, 0}).x, before.x);
    // The reset drops the entry, which is why the second reset below finds nothing to do.
    EXPECT_EQ(mgr->TempGObjectParentCount(), 0);
    // Never moved: skipped.
    mgr->ResetGObjectUILayer({button});
    EXPECT_EQ(button->Parent(), inner);
}

TEST_F(UIMgrScreenTest, MovedObjectIsAppendedWhenItsOldIndexIsPastTheEnd) {
    JournalUICtrl ctrl("AppendUI", ScreenInfo());
    ctrl.OpenUI({});
    Toolkit::Component* screen = ctrl.HeldUI()->baseUI;
    Toolkit::Object* inner = screen->GetChild("com_inner");
    ASSERT_EQ(screen->GetChildIndex(inner), 2);
    Toolkit::Object* bg = screen->GetChild("bg");
    Toolkit::Object* close = screen->GetChild("btn_close");
    // The order in the list matters: inner goes first, while its index is still 2. With bg first,
    // inner would have moved down and been recorded at 1.
    mgr->SetGObjectUILayer(3, {inner, bg});
    // The old parent now holds one child; the inner one's index 2 is past it.
    mgr->ResetGObjectUILayer({inner});
    // With the other two gone the close button slid down to 0, so appending puts inner at 1 and
    // not at its old 2.
    EXPECT_EQ(screen->GetChildIndex(close), 0);
    EXPECT_EQ(screen->GetChildIndex(inner), 1);
}

TEST_F(UIMgrScreenTest, DisposingAMovedObjectDropsItsEntry) {
    JournalUICtrl ctrl("DropUI", ScreenInfo());
    ctrl.OpenUI({});
    Toolkit::Object* button = ctrl.HeldUI()->baseUI->GetChild("btn_close");
    mgr->SetGObjectUILayer(6, {button});
    ASSERT_EQ(mgr->TempGObjectParentCount(), 1);
    button->Dispose();
    EXPECT_EQ(mgr->TempGObjectParentCount(), 0);
    // From here on button is only an address. The reset may compare it with its entries but must
    // not read through it.
    Toolkit::Root::FreeDisposedObjects();
    mgr->ResetGObjectUILayer({button});
    EXPECT_EQ(mgr->TempGObjectParentCount(), 0);
}

// Open and close requests in any order, over screens that block world taps or not, animate or
// not, and fail to open; after every step the world taps are on exactly when no blocking screen
// is open or closing, and the lists agree with the screens' own state.
TEST_F(UIMgrScreenTest, AnyOrderOfRequestsKeepsStackQueueAndWorldTapsConsistent) {
    UIInfo broken = ScreenInfo(UILayerType::Normal);
    broken.packageName = "T999_none";
    std::vector<std::unique_ptr<JournalUICtrl>> ctrls;
    ctrls.push_back(std::make_unique<JournalUICtrl>("S0", Blocking(Animated(ScreenInfo()))));
    ctrls.push_back(
        std::make_unique<JournalUICtrl>("S1", Blocking(ScreenInfo(UILayerType::Normal))));
    ctrls.push_back(
        std::make_unique<JournalUICtrl>("S2", Animated(ScreenInfo(UILayerType::Normal))));
    ctrls.push_back(std::make_unique<JournalUICtrl>("S3", Blocking(broken)));
    // A blocking screen that cannot open: a failed open must not leave the tap count raised, or
    // the world would stay off for good.
    ctrls.push_back(std::make_unique<JournalUICtrl>("S4", ScreenInfo()));
    // Owns the queued screens, so their state can still be read after they close.
    std::vector<std::shared_ptr<QuorelCore::BaseUI>> queued;

    // The fixed seed and the plain modulo give the same requests on each run, so the step number
    // in a failure message leads back to the same state.
    std::mt19937 random(20261228);
    for (int step = 0; step < 400; ++step) {
        JournalUICtrl& ctrl = *ctrls[random() % ctrls.size()];
        switch (random() % 6) {
            case 0:
            // Opening takes two of the six cases, so it comes up about twice as often as each
            // other request.
            case 1:
                ctrl.OpenUI({});
                break;
            case 2:
                ctrl.CloseUI({});
                break;
            case 3:
                // Closes through the screen itself and not its controller. A queued one picked
                // here may be waiting, open or already closed.
                if (ctrl.HeldUI() != nullptr) {
                    ctrl.HeldUI()->Close();
                } else if (!queued.empty()) {
                    queued[random() % queued.size()]->Close();
                }
                break;
            case 4: {
                // Five names are reused in turn, so steps 7 and 12 both ask for "Q2" and may meet
                // an earlier screen of that name.
                auto ui = ctrl.CreateUI<JournalUI>("Q" + std::to_string(step % 5), ctrl.settings,
                                                   nullptr);
                queued.push_back(ui);
                ui->OpenUISequence({});
                break;
            }
            default:
                // Shorter than an animation, so later requests land in the middle of running
                // tweens.
                Runtime().RunFor(0.1);
                break;
        }
        // The expected tap state is worked out from the screens' own flags, not from the manager's
        // count, so the two can disagree.
        bool anyBlocking = false;
        for (const auto& ui : mgr->ExistDynamicUIs()) {
            EXPECT_FALSE(ui->isClose);
            anyBlocking = anyBlocking || ui->uiInfo.isClosetWorldRaycast;
        }
        int closingBlocking = 0;
        for (const auto& ctrlPtr : ctrls) {
            for (const auto& made : ctrlPtr->made) {
                // Closed with its object still present means the close animation is running; such
                // a screen still holds taps off. Only whether the count is above zero matters, so
                // a screen also found in queued does no harm.
                if (auto ui = made.lock(); ui && ui->isClose && ui->baseGObj != nullptr &&
                                           ui->uiInfo.isClosetWorldRaycast) {
                    ++closingBlocking;
                }
            }
        }
        anyBlocking =
            anyBlocking || closingBlocking > 0 ||
            std::any_of(queued.begin(), queued.end(), [](const auto& ui) {
                return ui->isClose && ui->baseGObj != nullptr && ui->uiInfo.isClosetWorldRaycast;
            });
        // ASSERT stops at the first bad step, since later ones would only repeat its consequences.
        ASSERT_EQ(WorldTapsOn(), !anyBlocking) << "step " << step;
        ASSERT_GE(mgr->closeWorldRaycastRefCount, 0) << "step " << step;
        for (const auto& ui : mgr->NormalUIRecord()) {
            ASSERT_EQ(ui->uiInfo.layerType, UILayerType::Normal);
        }
        if (!mgr->UISequenceQueue().empty()) {
            // The head is launched; nothing behind it is.
            ASSERT_TRUE(mgr->UISequenceQueue().front().isLaunch) << "step " << step;
            for (size_t i = 1; i < mgr->UISequenceQueue().size(); ++i) {
                ASSERT_FALSE(mgr->UISequenceQueue()[i].isLaunch) << "step " << step;
            }
        }
    }
    // Everything closed and the animations run out: the count is back at zero.
    for (const auto& ctrl : ctrls) {
        ctrl->CloseUI({});
    }
    mgr->CloseAllUI();
    // Closing the head launches the next queued screen, so one CloseAllUI is not enough. Each
    // round closes what is open and runs 0.4 s, past the close animation; the limit keeps a stuck
    // queue from hanging the test.
    for (int i = 0; i < 400 && !mgr->UISequenceQueue().empty(); ++i) {
        mgr->CloseAllUI();
        Runtime().RunFor(0.4);
    }
    Runtime().RunFor(0.4);
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
    EXPECT_EQ(mgr->ClosingUICount(), 0);
    EXPECT_EQ(mgr->closeWorldRaycastRefCount, 0);
    EXPECT_TRUE(WorldTapsOn());
    EXPECT_TRUE(mgr->UISequenceQueue().empty());
}

}  // namespace
