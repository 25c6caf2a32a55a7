/*
 * Drives the rate-us, store and feedback windows with screen messages and clicks, then checks the
 * star pages, the messages sent on, the calls to the host and the stored rating flag. A test sends
 * an opening message, runs a few frames and reaches the view through the window's controller.
 * Confirming in the rate-us window passes the star index on in a message that opens one of the
 * other two windows, and the buttons there call the host and set the flag. Star indexes start at
 * 0, so a count of 4 means five lit stars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "shell/ShellScreenFixture.h"
#include "shell/rating/FeedBackUI.h"
#include "shell/rating/FeedBackUICtrl.h"
#include "shell/rating/FullRateUI.h"
#include "shell/rating/FullRateUICtrl.h"
#include "shell/rating/RateUsUI.h"
#include "shell/rating/RateUsUICtrl.h"
#include "shell/ui/MM303_rateUs/btn_advice.h"
#include "shell/ui/MM303_rateUs/btn_star.h"
#include "shell/ui/MM303_rateUs/com_feedBack.h"
#include "shell/ui/MM303_rateUs/com_fullRate.h"
#include "shell/ui/MM303_rateUs/com_rateUs.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::FeedBackUICtrl;
using ProjectApp::FullRateUICtrl;
using ProjectApp::RateUsUICtrl;
using ProjectApp::UICtrlMsg;

// The names given to HearScreens are what lands in heard, with the payload after an equals sign:
// opening the store window with star index 4 is recorded as OpenFullRate=4. One string comparison
// thus covers both the window and the index.
class RatingScreensTest : public BrixelTest::ShellScreenFixture {
  protected:
    void SetUp() override {
        ShellScreenFixture::SetUp();
        HearScreens({{UICtrlMsg::C_OpenFeedBackUI, "OpenFeedBack"},
                     {UICtrlMsg::C_OpenFullRateUI, "OpenFullRate"}});
    }
    static RateUsUICtrl* RateUs() { return Ctrl<RateUsUICtrl>("RateUsUICtrl"); }
    static FullRateUICtrl* FullRate() { return Ctrl<FullRateUICtrl>("FullRateUICtrl"); }
    static FeedBackUICtrl* FeedBack() { return Ctrl<FeedBackUICtrl>("FeedBackUICtrl"); }
    template <class C>
    static bool IsOpen(C* ctrl) {
        // The null test has to come first because isClose is read through the same pointer. A
        // window object that exists but is marked closed counts as not open.
        return ctrl->ui() != nullptr && !ctrl->ui()->isClose;
    }
    void OpenRateUs() {
        ToScreens(UICtrlMsg::C_OpenRateUsUI);
        RunFrames(2);
        // A failed ASSERT returns from this helper and not from the test that called it.
        ASSERT_TRUE(IsOpen(RateUs()));
        ASSERT_NE(RateUs()->ui()->ui, nullptr);
    }
    static Toolkit::List* Stars() { return RateUs()->ui()->ui->list_star; }
    // The lit (1) or unlit (0) page of every star, in list order.
    static std::vector<int> StarPages() {
        std::vector<int> pages;
        for (int i = 0; i < Stars()->NumChildren(); ++i) {
            auto* star = dynamic_cast<UI::MM303_rateUs::btn_star*>(Stars()->GetChildAt(i));
            // A child of another class gives -1, which no lit or unlit star has, so the comparison
            // fails with a readable list instead of a null dereference.
            pages.push_back(star != nullptr ? star->cont_starStatus->SelectedIndex() : -1);
        }
        return pages;
    }
    static bool HasRateUs() { return ProjectApp::PreferencesMgr::Instance()->hasRateUs(); }
};

TEST_F(RatingScreensTest, EveryOpeningLightsAllFiveStars) {
    OpenRateUs();
    EXPECT_EQ(StarPages(), (std::vector<int>{1, 1, 1, 1, 1}));
    Click(Stars()->GetChildAt(1));
    EXPECT_EQ(StarPages(), (std::vector<int>{1, 1, 0, 0, 0}));
    EXPECT_EQ(RateUs()->mStarCount, 1);
    EXPECT_TRUE(Log().HasContaining("您评价了  1  星"));

    // The window is still open and no frame runs after this message, so the reset has to happen
    // while the message is handled: the count goes from 1 back to 4.
    ToScreens(UICtrlMsg::C_OpenRateUsUI);
    EXPECT_EQ(StarPages(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(RateUs()->mStarCount, 4);
}

// The star tapped (if any) before the confirm decides where the player goes, with the star index.
TEST_F(RatingScreensTest, ConfirmLeadsToFeedbackUpToThreeStarsElseToTheStore) {
    struct Case {
        int tapped;  // -1: no tap
        std::vector<std::string> heard;
    };
    // The border lies between index 2 (three stars, feedback) and index 3 (four stars, store).
    // Without a tap the count is still the 4 set on opening, so the result is that of tapping the
    // last star.
    const Case cases[] = {{-1, {"OpenFullRate=4"}},
                          {0, {"OpenFeedBack=0"}},
                          {2, {"OpenFeedBack=2"}},
                          {3, {"OpenFullRate=3"}},
                          {4, {"OpenFullRate=4"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        OpenRateUs();
        heard.clear();
        if (c.tapped >= 0) {
            Click(Stars()->GetChildAt(c.tapped));
        }
        Click(RateUs()->ui()->ui->btn_ok);
        RunFrames(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(IsOpen(RateUs()));
        // Each round opens one of the two windows, so both are told to close, and the frames let
        // that finish before the next round opens the rate-us window again.
        ToScreens(UICtrlMsg::C_CloseFeedBackUI);
        ToScreens(UICtrlMsg::C_CloseFullRateUI);
        RunFrames(30);
    }
}

TEST_F(RatingScreensTest, StarIndexesOutsideTheStarsAreHarmless) {
    OpenRateUs();
    RateUs()->SetRateUs(QuorelCore::Payload(int32_t{-1}));
    EXPECT_EQ(RateUs()->mStarCount, 4);
    // Unlike -1, which left the count at 4, an index past the last star is stored: the count
    // becomes 7 and all five stars stay lit.
    RateUs()->SetRateUs(QuorelCore::Payload(int32_t{7}));
    EXPECT_EQ(StarPages(), (std::vector<int>{1, 1, 1, 1, 1}));
    // A payload of another type is ignored even if its text is a number, so the 7 from the call
    // before remains.
    RateUs()->SetRateUs(QuorelCore::Payload(std::string("2")));
    EXPECT_EQ(RateUs()->mStarCount, 7);
}

TEST_F(RatingScreensTest, ClosingTheRateUsWindowRecordsNothing) {
    OpenRateUs();
    Click(RateUs()->ui()->ui->btn_close);
    RunFrames(30);
    EXPECT_FALSE(IsOpen(RateUs()));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(HasRateUs());
}

TEST_F(RatingScreensTest, TheStoreButtonOpensTheStorePageEachTimeAndRecordsTheRating) {
    ToScreens(UICtrlMsg::C_OpenFullRateUI, int32_t{4});
    RunFrames(2);
    ASSERT_TRUE(IsOpen(FullRate()));
    Click(FullRate()->ui()->ui->btn_rateUs);
    // The second click reaches the same open window, so two clicks must give two host calls; the
    // rating flag does not stop the repeat.
    Click(FullRate()->ui()->ui->btn_rateUs);
    EXPECT_EQ(HostCalls("vanto_openAppInGooglePlay").size(), 2u);
    EXPECT_TRUE(HasRateUs());
    RunFrames(2);
    EXPECT_TRUE(IsOpen(FullRate()));
    Click(FullRate()->ui()->ui->btn_close);
    RunFrames(30);
    EXPECT_FALSE(IsOpen(FullRate()));
}

TEST_F(RatingScreensTest, TheFeedbackWindowShowsItsTextsAndItsButtonOpensTheMailComposer) {
    ToScreens(UICtrlMsg::C_OpenFeedBackUI, int32_t{1});
    RunFrames(2);
    ASSERT_TRUE(IsOpen(FeedBack()));
    const UI::MM303_rateUs::com_feedBack* view = FeedBack()->ui()->ui;
    std::vector<std::string> stars;
    for (int i = 0; i < view->list_star->NumChildren(); ++i) {
        auto* star = dynamic_cast<UI::MM303_rateUs::btn_star*>(view->list_star->GetChildAt(i));
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->text_desc->Visible());
        stars.push_back(star->text_desc->Text());
    }
    EXPECT_EQ(stars,
              (std::vector<std::string>{"HATEIT", "MEH", "IT'S OKAY", "LIKE IT", "LOVE IT"}));
    std::vector<std::string> advice;
    for (int i = 0; i < view->list_advice->NumChildren(); ++i) {
        auto* item = dynamic_cast<UI::MM303_rateUs::btn_advice*>(view->list_advice->GetChildAt(i));
        ASSERT_NE(item, nullptr);
        advice.push_back(item->text_desc->Text());
    }
    EXPECT_EQ(advice,
              (std::vector<std::string>{"Too few gifts to redeem", "The game is too difficult",
                                        "The game is too boring", "Too few games"}));
    EXPECT_EQ(view->list_advice->SelectedIndex(), 0);

    // Checked before the clicks, so that the flag found set afterwards can come from the button
    // alone and not from opening the window.
    EXPECT_FALSE(HasRateUs());
    Click(view->btn_feedback);
    Click(view->btn_feedback);
    EXPECT_EQ(HostCalls("vanto_feedback"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(HasRateUs());
    RunFrames(2);
    EXPECT_TRUE(IsOpen(FeedBack()));
    Click(FeedBack()->ui()->ui->btn_close);
    RunFrames(30);
    EXPECT_FALSE(IsOpen(FeedBack()));
}

}  // namespace
