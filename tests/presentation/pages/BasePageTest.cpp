/*
 * Checks what a page tells the rest of the game as it opens and closes, and how a dialog, itself a
 * page, animates and closes. A page sends its opening message and pushes its banner wish onto a
 * shared static stack when its first frame runs; destroying it sends the closing message, runs the
 * close action and pops one wish. The tests compare the recorded messages and the stack after each
 * frame, because opening and destruction show their effect only then.
 */
#include "presentation/screens/pages/BasePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MmPagesFixture.h"
#include "canvas/Button.h"
#include "canvas/Graphic.h"
#include "core/msg/UICtrlMsg.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "presentation/screens/pages/BaseDialog.h"

namespace {

using Engine::SceneObject;
using QuorelCore::BaseDialog;
using QuorelCore::BasePage;
using Strings = std::vector<std::string>;

class BasePageTest : public BrixelTest::MmPagesFixture {
  protected:
    BasePageTest() {
        // These are the two ids that appear in the expected lists as ui:206 for opening and ui:207
        // for closing.
        RecordUI(ProjectApp::UICtrlMsg::UpdateUI_ShowOneMmPage);
        RecordUI(ProjectApp::UICtrlMsg::UpdateUI_closeOneMmPage);
    }
};

TEST_F(BasePageTest, APageAnnouncesItselfAndKeepsItsBannerWishWhileItLives) {
    SceneObject* go = SceneObject::Create("Page");
    auto* page = go->AddComponent<BasePage>();
    // The wish has to be set before the first frame, when the page pushes it.
    page->isShowBannerAd = true;
    int closed = 0;
    page->SetPageCloseAction([&closed] { ++closed; });
    EXPECT_TRUE(sent.empty());
    RunFrames(1);
    EXPECT_EQ(sent, Strings{"ui:206"});
    EXPECT_EQ(BasePage::bottomBannerAdShowStatuses, std::vector<bool>{true});
    Engine::Object::Destroy(go);
    RunFrames(1);
    EXPECT_EQ(sent, (Strings{"ui:206", "ui:207"}));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(BasePage::bottomBannerAdShowStatuses.empty());
}

TEST_F(BasePageTest, APageWithoutCloseActionStillAnnouncesItsEndAndPopsOneWish) {
    // The true stands for a page already open below. The new page keeps its default wish and
    // pushes false, and its end removes only that top entry.
    BasePage::bottomBannerAdShowStatuses = {true};
    SceneObject* go = SceneObject::Create("Page");
    go->AddComponent<BasePage>();
    RunFrames(1);
    EXPECT_EQ(BasePage::bottomBannerAdShowStatuses, (std::vector<bool>{true, false}));
    Engine::Object::Destroy(go);
    RunFrames(1);
    EXPECT_EQ(sent, (Strings{"ui:206", "ui:207"}));
    EXPECT_EQ(BasePage::bottomBannerAdShowStatuses, std::vector<bool>{true});
}

TEST_F(BasePageTest, PoppingAnEmptyStackDoesNothing) {
    SceneObject* go = SceneObject::Create("Page");
    auto* page = go->AddComponent<BasePage>();
    // No frame has run, so this page has pushed nothing and the stack is empty when it is popped.
    page->PopBannerAdStatusPage();
    EXPECT_TRUE(BasePage::bottomBannerAdShowStatuses.empty());
}

// A dialog whose single content child holds its close button, bound when the dialog wakes.
class BaseDialogTest : public BasePageTest {
  protected:
    BaseDialogTest() {
        go = SceneObject::Create("Dialog");
        // The object stays inactive while it is built, so the dialog wakes only at the
        // SetActive(true) below, once closeBtn is set. Awake any earlier, it would find no button
        // to bind.
        go->SetActive(false);
        content = SceneObject::Create("Content", go);
        SceneObject* close = SceneObject::Create("CloseBtn", content);
        close->AddComponent<Canvas::Graphic>();
        closeButton = close->AddComponent<Canvas::Button>();
        dialog = go->AddComponent<BaseDialog>();
        dialog->closeBtn = closeButton;
        go->SetActive(true);
    }
    // The paused case leaves the global time scale at 0, which would stop scaled time for the
    // tests that follow.
    ~BaseDialogTest() override { Engine::Time::SetTimeScale(1); }

    float ContentScale() const { return content->GetTransform().LocalScale().x; }

    SceneObject* go = nullptr;
    SceneObject* content = nullptr;
    Canvas::Button* closeButton = nullptr;
    BaseDialog* dialog = nullptr;
};

struct TimeScaleCase {
    const char* name;
    float timeScale;
};

// Runs the same opening at normal speed and with the game paused; equal results show that it does
// not depend on scaled time.
class BaseDialogOpening : public BaseDialogTest,
                          public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(BaseDialogOpening, TheSingleContentPopsFromSmallToLargeAndSettles) {
    Engine::Time::SetTimeScale(GetParam().timeScale);
    dialog->ShowBg();
    EXPECT_EQ(dialog->aniTransform.Get(), content);
    // The small scale is applied within ShowBg itself, so the content is not seen at full size
    // before the first frame.
    EXPECT_FLOAT_EQ(ContentScale(), BaseDialog::StartScale);
    RunFor(0.15);
    EXPECT_GT(ContentScale(), 0.5f);
    // After 0.3 seconds the content is at its peak of about 1.2, and the next 0.1 seconds bring it
    // back to 1. The extra frame lets the last step land.
    RunFor(0.15);
    EXPECT_NEAR(ContentScale(), 1.2f, 0.03f);
    RunFor(0.1);
    RunFrames(1);
    EXPECT_NEAR(ContentScale(), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BaseDialogOpening,
                         ::testing::Values(TimeScaleCase{"Normal", 1}, TimeScaleCase{"Paused", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseDialogTest, ADialogWithMoreThanOneChildHasNoOpening) {
    // With two children there is no single content to scale, so aniTransform stays null and the
    // content keeps its scale of 1.
    SceneObject::Create("Second", go);
    dialog->ShowBg();
    EXPECT_EQ(dialog->aniTransform.Get(), nullptr);
    EXPECT_FLOAT_EQ(ContentScale(), 1);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(ContentScale(), 1);
}

TEST_F(BaseDialogTest, ADialogWantsTheBannerAndItsCloseButtonDestroysIt) {
    EXPECT_TRUE(dialog->isShowBannerAd);
    RunFrames(1);
    EXPECT_EQ(BasePage::bottomBannerAdShowStatuses, std::vector<bool>{true});
    Engine::Ref<SceneObject> life(go);
    // The press runs the handler bound on waking, which destroys the dialog. The usual end of a
    // page follows: closing message sent, banner wish popped.
    closeButton->Press();
    RunFrames(1);
    EXPECT_EQ(life.Get(), nullptr);
    EXPECT_EQ(sent, (Strings{"ui:206", "ui:207"}));
    EXPECT_TRUE(BasePage::bottomBannerAdShowStatuses.empty());
}

TEST_F(BaseDialogTest, DestroyingChildrenEmptiesTheList) {
    SceneObject* list = SceneObject::Create("List", content);
    for (int i = 0; i < 3; ++i) {
        SceneObject::Create("Item", list);
    }
    BaseDialog::DestoryChildrens(list);
    // A null list must be accepted and ignored.
    BaseDialog::DestoryChildrens(nullptr);
    // The children are counted after a frame, since destruction takes effect then and not at the
    // call.
    RunFrames(1);
    EXPECT_EQ(list->ChildCount(), 0u);
}

TEST_F(BaseDialogTest, ClosingDuringTheOpeningEndsItWithTheDialog) {
    dialog->ShowBg();
    // The opening takes about 0.4 seconds, so at 0.1 it is still scaling the content when the
    // dialog is destroyed.
    RunFor(0.1);
    Engine::Ref<SceneObject> life(content);
    Engine::Object::Destroy(go);
    // The opening would still run here; it goes with the content it scales.
    RunFor(0.5);
    EXPECT_EQ(life.Get(), nullptr);
    EXPECT_EQ(sent, (Strings{"ui:206", "ui:207"}));
}

}  // namespace
