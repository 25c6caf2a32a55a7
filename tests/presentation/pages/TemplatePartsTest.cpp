/*
 * Builds the money pages' parts from bare scene objects, drives them the way a running app would,
 * and checks what they show or send. The parts reach the money module through the function slots
 * of MmPageSeams, which most tests here replace with lambdas before they trigger anything. A
 * button press, a dispatched message or a passing frame then starts the work, and the outcome is
 * read from label texts, active flags, object references or lists the lambdas fill.
 * MmPageSeamsWiringTest goes the other way: it leaves the slots as the fixture provides them and
 * puts real controllers and models behind them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MmPagesFixture.h"
#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "canvas/RichText.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "money/model/MmGlobalCtrl.h"
#include "money/model/MmUIToolCtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/screens/pages/BackToolbar.h"
#include "presentation/screens/pages/BaseTemplate.h"
#include "presentation/screens/pages/CoinSlotButton.h"
#include "presentation/screens/pages/InviteCodeWatermark.h"
#include "presentation/screens/pages/MmCanvas.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "presentation/screens/pages/PageTypes.h"

namespace {

using Engine::SceneObject;
using ProjectApp::CtrlMsg;
using QuorelCore::MmPageSeams;
using Strings = std::vector<std::string>;

// A controller to stand for the money module's global controller in the registry.
class StandInCtrl : public QuorelCore::BaseCtrl {
  protected:
    // Both hooks stay empty because the coin slot test needs only an entry under the controller's
    // name, not any behaviour.
    void OnInit() override {}
    void OnDispose() override {}
};

// The pointers below are null until MakeToolbar has run, and then refer to parts owned by the
// scene. They must not be followed once the toolbar or the slot object is destroyed.
class TemplatePartsTest : public BrixelTest::MmPagesFixture {
  protected:
    // A toolbar on its own object with a back button, a coin slot and a gift-card text.
    QuorelCore::BackToolbar* MakeToolbar(SceneObject* parent) {
        SceneObject* bar = SceneObject::Create("Toolbar", parent);
        // The bar stays inactive while its parts are added and linked, so the components are
        // switched on only when their references are complete.
        bar->SetActive(false);
        SceneObject* back = SceneObject::Create("Back", bar);
        back->AddComponent<Canvas::Graphic>();
        backButton = back->AddComponent<Canvas::Button>();
        SceneObject* slotGo = SceneObject::Create("Coins", bar);
        coinsText = slotGo->AddComponent<Canvas::RichText>();
        // A text that no coin value can produce, so a test can tell an untouched label from one
        // the slot has written.
        coinsText->text = "--";
        slot = slotGo->AddComponent<QuorelCore::CoinSlotButton>();
        slot->coinsText = coinsText;
        giftText = SceneObject::Create("Gift", bar)->AddComponent<Canvas::Text>();
        auto* toolbar = bar->AddComponent<QuorelCore::BackToolbar>();
        toolbar->backBtn = backButton;
        toolbar->coinSlotButton = slot;
        toolbar->giftCardButton = giftText;
        bar->SetActive(true);
        return toolbar;
    }

    Canvas::Button* backButton = nullptr;
    Canvas::RichText* coinsText = nullptr;
    Canvas::Text* giftText = nullptr;
    QuorelCore::CoinSlotButton* slot = nullptr;
};

// Two presses separate the fixed work from the optional one: the first runs with no back action
// set, the second with one.
TEST_F(TemplatePartsTest, TheBackButtonSwitchesInputOnTellsTheGiftSwitchAndRunsItsAction) {
    // Messages with this id are collected in the fixture's `sent`, whose size grows by one with
    // each press.
    RecordCtrl(CtrlMsg::Module_GiftSwitchChange);
    std::vector<bool> stage;
    MmPageSeams::setStageEventSystem = [&stage](bool isOpen) {
        stage.push_back(isOpen);
        return true;
    };
    QuorelCore::BackToolbar* toolbar = MakeToolbar(nullptr);
    // A frame passes between activation and the press, so the components have had their chance to
    // start.
    RunFrames(1);
    backButton->Press();
    // The expected value is a list with the single element true, so this checks both the argument
    // and that there was just one call.
    EXPECT_EQ(stage, std::vector<bool>{true});
    EXPECT_EQ(sent.size(), 1u);
    int backs = 0;
    // The action arrives after the toolbar has started and been pressed once, so the button has to
    // look it up at press time instead of keeping what it found at the start.
    toolbar->SetBackAction([&backs] { ++backs; });
    backButton->Press();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(sent.size(), 2u);
}

// An empty slot cannot be called, so the toolbar has to test it before use; the gift message must
// go out all the same.
TEST_F(TemplatePartsTest, WithoutTheCashCardControllerTheBackButtonStillTellsAndGoesBack) {
    RecordCtrl(CtrlMsg::Module_GiftSwitchChange);
    MmPageSeams::setStageEventSystem = nullptr;
    MakeToolbar(nullptr);
    RunFrames(1);
    backButton->Press();
    EXPECT_EQ(sent.size(), 1u);
}

// No frame runs here, so both setters have to work straight after activation. The coins go through
// the slot to its label as plain digits, 125000 without separators, while the card value gets a
// prefix: 2.5 becomes "Rp2.5".
TEST_F(TemplatePartsTest, TheToolbarForwardsCoinsAndTheCardValue) {
    QuorelCore::BackToolbar* toolbar = MakeToolbar(nullptr);
    toolbar->SetCoins(125000);
    toolbar->SetPpCardValues(2.5f);
    EXPECT_EQ(coinsText->text, "125000");
    EXPECT_EQ(giftText->text, "Rp2.5");
}

// With no template to load, ShowToolbar leaves the reference null and adds no child. The two
// setters at the end have nothing to assert; they must simply get past the null toolbar.
TEST_F(TemplatePartsTest, APageWithoutItsToolbarTemplateGoesWithoutAndIgnoresCoins) {
    SceneObject* page = SceneObject::Create("Page");
    auto* templatePage = page->AddComponent<QuorelCore::BaseTemplate>();
    templatePage->ShowToolbar();
    EXPECT_EQ(templatePage->_backToolbar.Get(), nullptr);
    EXPECT_EQ(page->ChildCount(), 0u);
    templatePage->SetCoins(5);
    templatePage->SetPpCardValues(1);
}

TEST_F(TemplatePartsTest, TheBuiltInToolbarsBackButtonFinishesThePageAndItsPartsShowTheValues) {
    // The shipped resource folder replaces the fixture's own, and both sets of component types are
    // registered before ShowToolbar, because the template can only be built from types that are
    // already known.
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    Canvas::RegisterTemplateTypes();
    QuorelCore::PageTypes::Register();
    SceneObject* page = SceneObject::Create("Page");
    auto* templatePage = page->AddComponent<QuorelCore::BaseTemplate>();
    templatePage->ShowToolbar();
    QuorelCore::BackToolbar* toolbar = templatePage->_backToolbar.Get();
    ASSERT_NE(toolbar, nullptr);
    templatePage->SetCoins(900);
    templatePage->SetPpCardValues(1.5f);
    ASSERT_NE(toolbar->coinSlotButton.Get(), nullptr);
    EXPECT_EQ(toolbar->coinSlotButton->coinsText->text, "900");
    EXPECT_EQ(toolbar->giftCardButton->text, "Rp1.5");
    // A Ref turns null when its object is destroyed, so the page's end can be checked where a raw
    // pointer would dangle.
    Engine::Ref<SceneObject> life(page);
    RunFrames(1);
    ASSERT_NE(toolbar->backBtn.Get(), nullptr);
    toolbar->backBtn->Press();
    // The press asks for the page to go; the check waits a frame so that the destruction has been
    // carried out.
    RunFrames(1);
    EXPECT_EQ(life.Get(), nullptr);
}

TEST_F(TemplatePartsTest, FinishDestroysThePage) {
    SceneObject* page = SceneObject::Create("Page");
    auto* templatePage = page->AddComponent<QuorelCore::BaseTemplate>();
    Engine::Ref<SceneObject> life(page);
    templatePage->Finish();
    RunFrames(1);
    EXPECT_EQ(life.Get(), nullptr);
}

TEST_F(TemplatePartsTest, TheCoinSlotShowsTheCachedCoinsOnStartAndOnEveryUpdate) {
    // The name is the key the slot looks up. Without this entry it would find no controller and
    // leave its label alone, as the next test shows.
    QuorelCore::ModuleMgr::Instance()->AddCtrl("MmGlobalCtrl", std::make_unique<StandInCtrl>());
    std::optional<int64_t> credit = 900;
    // The lambda reads the local by reference, so each later change to `credit` is what the slot
    // sees at its next update.
    MmPageSeams::cachedCredit = [&credit] { return credit; };
    MakeToolbar(nullptr);
    RunFrames(1);
    EXPECT_NE(slot->mmGlobalCtrl, nullptr);
    EXPECT_EQ(coinsText->text, "900");
    credit = 1250;
    // No frame runs between the dispatch and the check: the slot refreshes inside the dispatch
    // call.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
    EXPECT_EQ(coinsText->text, "1250");
    // Without a basic record the label keeps its text.
    credit.reset();
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
    EXPECT_EQ(coinsText->text, "1250");
    // Once destroyed it no longer listens.
    Engine::Object::Destroy(slot->GetSceneObject());
    RunFrames(1);
    credit = 7;
    // The label sat on the same object as the slot, so no text is left to compare. The dispatch
    // itself is the check, since a listener left behind would be called on a destroyed component.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
}

// The cached value of 900 is available here, yet the label stays "--": the missing controller
// alone is enough to stop the update.
TEST_F(TemplatePartsTest, WithoutTheMoneyControllerTheCoinSlotKeepsItsLabel) {
    MmPageSeams::cachedCredit = [] { return std::optional<int64_t>(900); };
    MakeToolbar(nullptr);
    RunFrames(1);
    EXPECT_EQ(slot->mmGlobalCtrl, nullptr);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Info_Updated);
    EXPECT_EQ(coinsText->text, "--");
}

// One build kind: `debug` is passed on in the channel version, and `shown` is the full text
// expected after the game starts.
struct WatermarkCase {
    const char* name;
    bool debug;
    const char* shown;
};

class InviteCodeWatermarkText : public TemplatePartsTest,
                                public ::testing::WithParamInterface<WatermarkCase> {};

TEST_P(InviteCodeWatermarkText, TheCodeAloneUntilTheGameStartsThenWithTheVersion) {
    MmPageSeams::inviteCode = [] { return std::string("K7Q2"); };
    MmPageSeams::channelVersion = [] {
        // The parts are joined to the code with underscores, the number behind a "v": "K7Q2",
        // "1.4.0" and 23 give "K7Q2_1.4.0_v23", and a true debug flag appends "_test".
        return std::optional<MmPageSeams::ChannelVersion>({"1.4.0", 23, GetParam().debug});
    };
    SceneObject* go = SceneObject::Create("Watermark");
    go->SetActive(false);
    auto* label = go->AddComponent<Canvas::Text>();
    go->AddComponent<QuorelCore::InviteCodeWatermark>()->inviteCodeText = label;
    go->SetActive(true);
    RunFrames(1);
    // Before Game_Start the version is already available but must not show.
    EXPECT_EQ(label->text, "K7Q2");
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(label->text, GetParam().shown);
}

// The last argument names each case after its `name` field, so it must stay unique and free of
// spaces or punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Builds, InviteCodeWatermarkText,
                         ::testing::Values(WatermarkCase{"Release", false, "K7Q2_1.4.0_v23"},
                                           WatermarkCase{"Debug", true, "K7Q2_1.4.0_v23_test"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A canvas with its test button, a swan effect and a big-gift effect holder.
class MmCanvasTest : public BrixelTest::MmPagesFixture {
  protected:
    // The canvas object is inactive until its children, its links and the root slot are all in
    // place, so that nothing it does on waking can miss them.
    MmCanvasTest() {
        canvasGo = SceneObject::Create("MmCanvas");
        canvasGo->SetActive(false);
        SceneObject* test = SceneObject::Create("TestTool", canvasGo);
        test->AddComponent<Canvas::Graphic>();
        testButton = test->AddComponent<Canvas::Button>();
        // A second text under the same button, so the debug test can show that the log state lands
        // in "Log" and not in whichever text is there.
        SceneObject::Create("Title", test)->AddComponent<Canvas::Text>();
        logLabel = SceneObject::Create("Log", test)->AddComponent<Canvas::Text>();
        swanGo = SceneObject::Create("Swan", canvasGo);
        swan = swanGo->AddComponent<Engine::ParticleSystem>();
        giftGo = SceneObject::Create("BigGift", canvasGo);
        // The gift holder starts switched off, so a later active state can only come from the
        // canvas.
        giftGo->SetActive(false);
        giftEffect = SceneObject::Create("Sparks", giftGo)->AddComponent<Engine::ParticleSystem>();
        canvas = canvasGo->AddComponent<QuorelCore::MmCanvas>();
        canvas->swanEffectGo = swanGo;
        canvas->swanEffect = swan;
        canvas->EffectPPKFlyReward = giftGo;
        // Records the objects it is called with and builds nothing, which lets a test count the
        // calls and compare the targets.
        MmPageSeams::initMmRootUI = [this](SceneObject& at) { roots.push_back(&at); };
        canvasGo->SetActive(true);
    }

    SceneObject* canvasGo = nullptr;
    Canvas::Button* testButton = nullptr;
    Canvas::Text* logLabel = nullptr;
    SceneObject* swanGo = nullptr;
    Engine::ParticleSystem* swan = nullptr;
    SceneObject* giftGo = nullptr;
    Engine::ParticleSystem* giftEffect = nullptr;
    QuorelCore::MmCanvas* canvas = nullptr;
    std::vector<SceneObject*> roots;
};

TEST_F(MmCanvasTest, StartingOnceKeepsTheCanvasMakesThePagesRootAndHidesTheTestButton) {
    // Checked before any frame has run: the instance is set as soon as the canvas object is
    // switched on.
    EXPECT_EQ(QuorelCore::MmCanvas::Instance(), canvas);
    RunFrames(1);
    EXPECT_TRUE(QuorelCore::MmCanvas::isStart);
    EXPECT_TRUE(canvasGo->IsDontDestroyOnLoad());
    EXPECT_EQ(roots, std::vector<SceneObject*>{canvasGo});
    // Two accessors differ only in the case of their first letter: `textBtn` gives the button's
    // object, `TextBtn` a flag that is false here.
    EXPECT_EQ(canvas->textBtn(), testButton->GetSceneObject());
    EXPECT_FALSE(canvas->TextBtn());
    EXPECT_FALSE(canvas->textBtn()->ActiveSelf());
    // A second canvas in the same run is not initialised again.
    SceneObject* other = SceneObject::Create("Other");
    other->AddComponent<QuorelCore::MmCanvas>();
    RunFrames(1);
    // `isStart` is static and already true from the first canvas, so the second one asks for no
    // root and the count stays at 1.
    EXPECT_EQ(roots.size(), 1u);
}

TEST_F(MmCanvasTest, TheSwanFollowsItsFlagAndTheBigGiftShowsAndPlaysItsEffect) {
    RunFrames(1);
    canvas->PlaySwanEffect(false);
    EXPECT_FALSE(swanGo->ActiveSelf());
    EXPECT_FALSE(swan->IsPlaying());
    canvas->PlaySwanEffect(true);
    EXPECT_TRUE(swanGo->ActiveSelf());
    EXPECT_TRUE(swan->IsPlaying());
    // The particle system sits on a child of the linked holder, so the canvas has to switch the
    // holder on and also reach the effect below it.
    canvas->PlayBigGiftPPKEffect();
    EXPECT_TRUE(giftGo->ActiveSelf());
    EXPECT_TRUE(giftEffect->IsPlaying());
    // Holders that are not set are passed over.
    canvas->PlayBigGiftCoinEffect();
    canvas->PlayCoinEffect(true);
    canvas->PlayPPKEffect(false);
}

#ifndef NDEBUG
// Exists only in builds without NDEBUG, so a release run of the tests does not cover OpenLog.
TEST_F(MmCanvasTest, TheDebugLogToggleAsksForTheCashRewardAndShowsTheSwitch) {
    RunFrames(1);
    std::vector<int32_t> requested;
    MmPageSeams::requestCashReward = [&requested](int32_t amount) { requested.push_back(amount); };
    bool isOpen = false;
    // Flips the flag and returns the new state: true on the first call, giving "Log is Open", and
    // false on the second, giving "Log is Close".
    MmPageSeams::toggleDebugLog = [&isOpen] { return isOpen = !isOpen; };
    canvas->OpenLog();
    EXPECT_EQ(logLabel->text, "Log is Open");
    canvas->OpenLog();
    EXPECT_EQ(logLabel->text, "Log is Close");
    // The reward of 300 is asked for on both calls, so also when the log is being closed.
    EXPECT_EQ(requested, (std::vector<int32_t>{300, 300}));
}
#endif

}  // namespace

namespace {

// The start-up fills the page seams with the money module's controllers.
class MmPageSeamsWiringTest : public BrixelTest::MmPagesFixture {};

// Fills the models first and adds the controller last, to show that the slots read through the
// controller: the same data is out of reach before its Init and again after its Dispose.
TEST_F(MmPageSeamsWiringTest, CoinsAndInviteCodeComeFromTheCachedUserInfoAndLogin) {
    // The slots must be filled before they are called, so an empty one ends the test here.
    ASSERT_TRUE(MmPageSeams::cachedCredit);
    ASSERT_TRUE(MmPageSeams::inviteCode);
    EXPECT_EQ(MmPageSeams::cachedCredit(), std::nullopt);
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    auto info = std::make_unique<ProjectApp::InfoModel>();
    info->infoData = std::make_shared<ProjectApp::Protocol::S2C_info_data>();
    info->infoData->basic = std::make_shared<ProjectApp::Protocol::Basic>();
    info->infoData->basic->credit = 4321;
    registry->AddModel("InfoModel", std::move(info));
    auto login = std::make_unique<ProjectApp::LoginModel>();
    login->loginData = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
    login->loginData->invite_code = "Z9X8";
    registry->AddModel("LoginModel", std::move(login));
    // No money controller yet: nothing to read from.
    EXPECT_EQ(MmPageSeams::cachedCredit(), std::nullopt);
    EXPECT_EQ(MmPageSeams::inviteCode(), "");
    ProjectApp::MmGlobalCtrl global;
    // A controller made by hand gets its registry name before Init, so that it is known under that
    // name once it is running.
    global.ctrlName = "MmGlobalCtrl";
    global.Init();
    // An optional equals a plain value only if it holds one, so this also rules out the empty
    // result.
    EXPECT_EQ(MmPageSeams::cachedCredit(), 4321);
    EXPECT_EQ(MmPageSeams::inviteCode(), "Z9X8");
    global.Dispose();
    EXPECT_EQ(MmPageSeams::cachedCredit(), std::nullopt);
}

// The template exists from the start, so the first call fails to add a child only because the tool
// controller is not running yet.
TEST_F(MmPageSeamsWiringTest, ThePagesRootIsMadeOnceUnderTheCanvasWhenItsTemplateExists) {
    WriteResource("Prefab/Common/MmRootUI.json", R"({"name": "MmRootUI"})");
    SceneObject* canvas = SceneObject::Create("Canvas");
    MmPageSeams::initMmRootUI(*canvas);
    EXPECT_EQ(canvas->ChildCount(), 0u);
    ProjectApp::MmUIToolCtrl tool;
    tool.ctrlName = "MmUIToolCtrl";
    tool.Init();
    MmPageSeams::initMmRootUI(*canvas);
    // The repeated call must find the root already made; a second one would raise the child count
    // to 2.
    MmPageSeams::initMmRootUI(*canvas);
    ASSERT_EQ(canvas->ChildCount(), 1u);
    EXPECT_EQ(tool.MmRootUI(), canvas->GetChild(0));
    tool.Dispose();
}

}  // namespace
