/*
 * Runs the dialogs made from prefabs (rate-us, store, feedback, settings and help) under a canvas
 * the test owns, and checks which page follows, what is announced and whether the board takes
 * input. The fixture replaces the hooks in TemplateDialogSeams and MmPageSeams with recorders, so
 * a button press ends up as an entry in opened, boardInput or heard. Dialogs are made with Make,
 * pressed by child path and looked up again with Page after a frame, since a closed dialog is gone
 * by then. The hooks are shared by the whole program and must be put back before the fixture dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "engine/input/EventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "shell/ShellScreenFixture.h"
#include "shell/templates/HelpTemplate.h"
#include "shell/templates/RateUsRateNowTemplate.h"
#include "shell/templates/RateUsTemplate.h"
#include "shell/templates/RatingBar.h"
#include "shell/templates/SettingsTemplate.h"
#include "shell/templates/TemplateDialogSeams.h"

namespace {

using ProjectApp::TemplateDialogSeams;
using ProjectApp::UICtrlMsg;

// The game on the simulated host, with a canvas of the test's own as the money canvas and every
// page the dialogs ask to open recorded by its path.
class TemplateDialogsTest : public BrixelTest::ShellScreenFixture {
  protected:
    void SetUp() override {
        ShellScreenFixture::SetUp();
        canvas = Engine::SceneObject::Create("TestMmCanvas");
        // Reads the member at each call, so the hook follows whatever canvas holds at that moment.
        TemplateDialogSeams::mmCanvas = [this] { return canvas; };
        // The money tools open pages under their own root (tested with them); here a page opens
        // under the test's canvas, so that what the dialogs ask for can be followed.
        realOpen = TemplateDialogSeams::openTemplate;
        // Records the path first and then really builds the page, so a test can check both the
        // request and the resulting object.
        TemplateDialogSeams::openTemplate = [this](std::string_view path) {
            opened.emplace_back(path);
            return Engine::Resources::Instantiate(path, canvas);
        };
        // Keeps every switch in order, false for a frozen board and true for a released one. A
        // switch repeated with the same value adds an entry of its own.
        QuorelCore::MmPageSeams::setStageEventSystem = [this](bool isOpen) {
            boardInput.push_back(isOpen);
            return true;
        };
        HearScreens({{UICtrlMsg::UpdateUI_ShowOneMmPage, "PageShown"},
                     {UICtrlMsg::UpdateUI_closeOneMmPage, "PageClosed"}});
    }
    // The pages still up go before the recorders their closing announcements reach.
    void TearDown() override {
        Engine::Object::DestroyImmediate(canvas);
        // The lambdas hold this fixture's address, so leaving one installed would let a later test
        // call into a destroyed object.
        TemplateDialogSeams::mmCanvas = nullptr;
        TemplateDialogSeams::openTemplate = realOpen;
        QuorelCore::MmPageSeams::setStageEventSystem = nullptr;
        ShellScreenFixture::TearDown();
    }

    Engine::SceneObject* Make(std::string_view path) {
        Engine::SceneObject* dialog = Engine::Resources::Instantiate(path, canvas);
        // EXPECT is used because a fatal ASSERT needs a function returning void; on a bad path the
        // caller gets the null pointer back.
        EXPECT_NE(dialog, nullptr) << path;
        RunFrames(1);
        return dialog;
    }
    Engine::SceneObject* Page(std::string_view name) const {
        // Instantiated objects carry the prefab's name with (Clone) added, so callers pass the
        // last part of the path: Prefab/RateUs/RateUsPrefab is found as RateUsPrefab(Clone). Null
        // means that the page is not there.
        return canvas->FindChild(std::string(name) + "(Clone)");
    }
    static void Press(Engine::SceneObject* dialog, std::string_view path) {
        Engine::SceneObject* object = dialog->FindChild(path);
        // On a missing child this leaves Press only; the test itself goes on.
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Canvas::Button>()->Press();
    }
    static bool HasRateUs() { return ProjectApp::PreferencesMgr::Instance()->hasRateUs(); }

    // Parent of every dialog the tests make. Destroying it in TearDown takes along the pages still
    // open.
    Engine::SceneObject* canvas = nullptr;
    // The hook as it was before SetUp, put back in TearDown.
    std::function<Engine::SceneObject*(std::string_view)> realOpen;
    std::vector<std::string> opened;
    std::vector<bool> boardInput;
};

// The star tapped (none: all five count) sends the player on to the store or the feedback.
TEST_F(TemplateDialogsTest, TheRateUsDialogLeadsFourStarsOnToTheStoreAndThreeToTheFeedback) {
    struct Case {
        const char* star;
        int32_t rating;
        const char* next;
    };
    // Ratings here count stars from 1, so Star4 gives 4. Four or five lead to the store and three
    // or fewer to the feedback; with no tap the bar stands at 5.
    const Case cases[] = {{nullptr, 5, "RateUsRateNowPrefab"},
                          {"Star4", 4, "RateUsRateNowPrefab"},
                          {"Star3", 3, "RateUsFeedbackPrefab"},
                          {"Star1", 1, "RateUsFeedbackPrefab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next + std::string(" ") + (c.star != nullptr ? c.star : "no tap"));
        opened.clear();
        Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsPrefab");
        auto* bar = dialog->GetComponentInChildren<ProjectApp::RatingBar>();
        ASSERT_NE(bar, nullptr);
        if (c.star != nullptr) {
            Press(dialog, std::string("Content/RatingBar/Stars/") + c.star);
        }
        EXPECT_EQ(bar->GetRating(), c.rating);
        Press(dialog, "Content/OkBtn");
        RunFrames(1);
        EXPECT_EQ(Page("RateUsPrefab"), nullptr);
        // Exactly one request is expected, and the size has to be asserted before opened[0] is
        // read.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], std::string("Prefab/RateUs/") + c.next);
        Engine::SceneObject* next = Page(c.next);
        ASSERT_NE(next, nullptr);
        // The first two cases open the same prefab, so a page left over from one round would
        // satisfy the lookup in the next. The frame after it lets the destruction take effect.
        Engine::Object::Destroy(next);
        RunFrames(1);
    }
}

TEST_F(TemplateDialogsTest, TheStarsUpToTheRatingAreWhiteAndTheOthersTransparent) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsPrefab");
    Press(dialog, "Content/RatingBar/Stars/Star2");
    std::vector<float> alphas;
    for (std::size_t i = 0; i < 5; ++i) {
        Engine::SceneObject* star = dialog->FindChild("Content/RatingBar/Stars")->GetChild(i);
        const Engine::Color color = star->GetComponent<Canvas::Graphic>()->color;
        alphas.push_back(color.a);
        if (i < 2) {
            EXPECT_EQ(color, Engine::Color::White());
        }
    }
    // A rating of 2 colours the children at 0 and 1 and leaves those at 2, 3 and 4 with alpha 0.
    EXPECT_EQ(alphas, (std::vector<float>{1, 1, 0, 0, 0}));
}

TEST_F(TemplateDialogsTest, SetRatingKeepsTheRatingBelowTheStarCount) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsPrefab");
    auto* bar = dialog->GetComponentInChildren<ProjectApp::RatingBar>();
    // Each entry holds the rating asked for, the one kept and whether the range message is logged.
    // 3 and 0 pass silently, 5 is kept but logged, and 7 is lowered to 5 and logged.
    for (auto [asked, given, logged] :
         {std::tuple{3, 3, false}, {0, 0, false}, {5, 5, true}, {7, 5, true}}) {
        SCOPED_TRACE(asked);
        // Without this the message logged for 5 would still be found when 7 is checked.
        Log().Clear();
        bar->SetRating(asked);
        EXPECT_EQ(bar->GetRating(), given);
        EXPECT_EQ(Log().Has("out of rating..."), logged);
    }
    // A click from an object that is not a star changes nothing.
    bar->SetRating(2);
    bar->OnStarClick(dialog);
    EXPECT_EQ(bar->GetRating(), 2);
}

TEST_F(TemplateDialogsTest, ARatingBarWithoutStarsOrTapsIsHarmless) {
    auto* empty = Engine::SceneObject::Create("Bar", canvas)->AddComponent<ProjectApp::RatingBar>();
    RunFrames(1);
    EXPECT_EQ(empty->GetRating(), 0);
    // With no stars the upper limit is 0, so asking for 2 leaves 0.
    empty->SetRating(2);
    EXPECT_EQ(empty->GetRating(), 0);

    // Stars that cannot be tapped are not collected: taps change nothing.
    Engine::SceneObject* holder = Engine::SceneObject::Create("LockedBar", canvas);
    Engine::SceneObject* stars = Engine::SceneObject::Create("Stars", holder);
    for (const char* name : {"Star1", "Star2", "Star3"}) {
        Engine::SceneObject* star = Engine::SceneObject::Create(name, stars);
        star->AddComponent<Canvas::Image>();
        star->AddComponent<Canvas::Button>();
    }
    auto* locked = holder->AddComponent<ProjectApp::RatingBar>();
    // Both fields are set before the first frame runs, so the bar finds its stars and the tap
    // setting when it starts. The rating of 3 below is the number of children under starObj.
    locked->starObj = stars;
    locked->isCanClick = false;
    RunFrames(1);
    EXPECT_EQ(locked->GetRating(), 3);
    stars->GetChild(0)->GetComponent<Canvas::Button>()->Press();
    EXPECT_EQ(locked->GetRating(), 3);
    // Locking concerns taps alone: a rating set from code still takes effect.
    locked->SetRating(1);
    EXPECT_EQ(locked->GetRating(), 1);
}

TEST_F(TemplateDialogsTest, TheRateUsDialogIsAPageWhileItLives) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsPrefab");
    EXPECT_EQ(heard, (std::vector<std::string>{"PageShown"}));
    Press(dialog, "Content/CloseBtn");
    RunFrames(1);
    EXPECT_EQ(Page("RateUsPrefab"), nullptr);
    // The closing is announced once, by the page going away, and no follow-up page is requested.
    EXPECT_EQ(heard, (std::vector<std::string>{"PageShown", "PageClosed"}));
    EXPECT_TRUE(opened.empty());
}

TEST_F(TemplateDialogsTest, TheStoreDialogFreezesTheBoardUntilItsOkRatesOnTheStore) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsRateNowPrefab");
    EXPECT_EQ(boardInput, (std::vector<bool>{false}));
    Press(dialog, "Content/OkBtn");
    EXPECT_TRUE(HasRateUs());
    // The first entry comes from the dialog appearing. The press on OK adds two releases at once,
    // before another frame runs, while the close button adds one.
    EXPECT_EQ(boardInput, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(HostCalls("vanto_openAppInGooglePlayByPg").size(), 1u);
    RunFrames(1);
    EXPECT_EQ(Page("RateUsRateNowPrefab"), nullptr);
}

// Its own close button and Close give the board its input back without rating.
TEST_F(TemplateDialogsTest, ClosingTheStoreDialogUnfreezesTheBoardAndRecordsNothing) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsRateNowPrefab");
    Press(dialog, "Content/CloseBtn");
    RunFrames(1);
    EXPECT_EQ(Page("RateUsRateNowPrefab"), nullptr);
    EXPECT_EQ(boardInput, (std::vector<bool>{false, true}));

    dialog = Make("Prefab/RateUs/RateUsRateNowPrefab");
    dialog->GetComponent<ProjectApp::RateUsRateNowTemplate>()->Close();
    RunFrames(1);
    EXPECT_EQ(Page("RateUsRateNowPrefab"), nullptr);
    // The recorder is not cleared between the two dialogs, so each one adds its own pair of false
    // and true, whichever way it was closed.
    EXPECT_EQ(boardInput, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(HasRateUs());
    EXPECT_TRUE(HostCalls("vanto_openAppInGooglePlayByPg").empty());
}

TEST_F(TemplateDialogsTest, TheFeedbackDialogOnlyCloses) {
    Engine::SceneObject* dialog = Make("Prefab/RateUs/RateUsFeedbackPrefab");
    Press(dialog, "Content/OkBtn");
    RunFrames(1);
    EXPECT_EQ(Page("RateUsFeedbackPrefab"), nullptr);
    EXPECT_FALSE(HasRateUs());
    EXPECT_TRUE(boardInput.empty());
    // No host call of any kind may come from this dialog, and the board is never frozen by it.
    EXPECT_TRUE(Host::AndroidHost::Calls().empty());
}

TEST_F(TemplateDialogsTest, TheSettingsDialogMakesWayForTheRateUsDialogOrTheBalancePage) {
    Engine::SceneObject* dialog = Make("Prefab/Settings/SettingsPrefab");
    // It is no page of its own.
    EXPECT_TRUE(heard.empty());
    Press(dialog, "Content/RateUsBtn");
    RunFrames(1);
    EXPECT_EQ(Page("SettingsPrefab"), nullptr);
    EXPECT_NE(Page("RateUsPrefab"), nullptr);
    // The rate-us dialog is up although nothing was recorded, so the settings build it on the
    // money canvas directly and not through the openTemplate hook. The balance page below does go
    // through the hook.
    EXPECT_TRUE(opened.empty());

    dialog = Make("Prefab/Settings/SettingsPrefab");
    Press(dialog, "Content/BalanceBtn");
    RunFrames(1);
    EXPECT_EQ(Page("SettingsPrefab"), nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"Prefab/Settings/Balance/GiftBalancePrefab"}));
}

TEST_F(TemplateDialogsTest, WithoutTheMoneyCanvasTheSettingsRateUsButtonOpensNothing) {
    Engine::SceneObject* dialog = Make("Prefab/Settings/SettingsPrefab");
    // Taken away only after the dialog has been built. The hook is emptied but the canvas object
    // lives on, so Page can still search it for what the press left behind.
    TemplateDialogSeams::mmCanvas = nullptr;
    Press(dialog, "Content/RateUsBtn");
    RunFrames(1);
    EXPECT_EQ(Page("SettingsPrefab"), nullptr);
    EXPECT_EQ(Page("RateUsPrefab"), nullptr);
}

class HelpTemplateTest : public TemplateDialogsTest {
  protected:
    // Sends one whole gesture through the handlers in the order begin, move, end. The difference
    // between the two x positions gives the direction: 300 to 100 is left, 100 to 300 is right.
    // help must be set before the first call.
    void Drag(float fromX, float toX) {
        Engine::PointerEventData data(nullptr);
        data.position = {fromX, 0};
        help->OnBeginDrag(data);
        data.position = {toX, 0};
        help->OnDrag(data);
        help->OnEndDrag(data);
    }
    // The sprite on screen, which is compared with the list entry at curPos to show that picture
    // and index move together.
    Engine::SpritePtr Shown() const { return help->helpImg.Get()->sprite; }
    ProjectApp::HelpTemplate* help = nullptr;
};

TEST_F(HelpTemplateTest, DragsPageRoundThePicturesAndATapCountsAsARightDrag) {
    Engine::SceneObject* dialog = Make("Prefab/Settings/HelpPrefab");
    help = dialog->GetComponent<ProjectApp::HelpTemplate>();
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->spritesList.size(), 3u);
    ASSERT_NE(help->helpImg.Get(), nullptr);
    const auto& pictures = help->spritesList;

    Drag(300, 100);  // left
    EXPECT_EQ(help->curPos, 1);
    EXPECT_EQ(Shown(), pictures[1]);
    EXPECT_FALSE(help->isMoveRight);
    // A left drag adds one and a right drag takes one away, wrapping at both ends. From 1 the two
    // right drags give 0 and then 2.
    Drag(100, 300);  // right
    Drag(100, 300);
    EXPECT_EQ(help->curPos, 2);
    EXPECT_EQ(Shown(), pictures[2]);
    EXPECT_TRUE(help->isMoveRight);
    // Equal start and end positions count as a right drag, so 2 becomes 1.
    Drag(200, 200);  // a tap
    EXPECT_EQ(help->curPos, 1);
    // Two left drags go from 1 to 2 and then past the last picture back to 0.
    Drag(300, 100);
    Drag(300, 100);
    EXPECT_EQ(help->curPos, 0);
    EXPECT_EQ(Shown(), pictures[0]);

    Press(dialog, "OkBtn");
    RunFrames(1);
    EXPECT_EQ(Page("HelpPrefab"), nullptr);
}

TEST_F(HelpTemplateTest, WithoutPicturesDragsDoNothing) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Help", canvas);
    help = holder->AddComponent<ProjectApp::HelpTemplate>();
    // With an empty list there is no position to wrap to, so drags in both directions have to
    // leave the index at 0.
    Drag(300, 100);
    Drag(100, 300);
    EXPECT_EQ(help->curPos, 0);
}

}  // namespace
