/*
 * Calls the Christmas activity's controller directly, without its window, and checks what ends up
 * in the preferences and in the toasts. Spins, sign-ins and task claims may wait for a video,
 * which EarnVideo and CloseVideoEarly bring to an end, and points reach the balance after a
 * flight, for which the tests run 3 s. A missing EarnVideo or Run would therefore leave the
 * preferences as they were. Toasts pile up within a test and are compared as whole lists, order
 * included.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ChristmasFixture.h"
#include "data/player/PreferencesRecords.h"
#include "data/tables/app/LanguageCtrl.h"

namespace {

using ProjectApp::ChristmasActivityUICtrl;
using ProjectApp::Data::ChristmasSpinConstVOStatic;

// Toasts are shown in the player's language.
std::vector<std::string> Texts(std::initializer_list<std::string_view> keys) {
    // Looked up at the time of the call, so the expected texts follow whatever language is then in
    // force. The keys have to be given in the order in which the toasts appear.
    std::vector<std::string> texts;
    for (std::string_view key : keys) {
        texts.push_back(ProjectApp::LanguageCtrl::Instance()->Get(key));
    }
    return texts;
}

class ChristmasActivityCtrlTest : public ChristmasTests::ChristmasFixture {
  protected:
    // Asks for a spin; says whether it began and whether it was refused.
    struct SpinResult {
        // Counters and not flags, so that a callback run twice shows up as 2.
        int started = 0;
        int refused = 0;
    };
    // The callbacks keep a reference to result and may run long after this returns, once a video
    // ends. The caller's object must outlive them, which is why it is passed in and not created
    // here.
    SpinResult& AskSpin(SpinResult& result) {
        ctrl->Spin([&result] { ++result.started; }, [&result] { ++result.refused; });
        return result;
    }
    // In the tests below 0 is a task whose level is not reached, 1 one that can be claimed and 2
    // one already claimed.
    std::vector<int> TaskStates() {
        std::vector<int> states;
        for (const auto& task : *prefs->Get(Field::christmasTaskList)) {
            states.push_back(task.taskState);
        }
        return states;
    }
};

TEST_F(ChristmasActivityCtrlTest,
       TheDaysFirstSpinIsFreeLaterOnesNeedAVideoAndTheSixtiethIsTheLast) {
    // The cases below are built on these two values, so a changed table stops the test here and
    // not with puzzling failures further down.
    ASSERT_EQ(ChristmasSpinConstVOStatic::christmasSpinFreeCount, 1);
    ASSERT_EQ(ChristmasSpinConstVOStatic::christmasSpinMaxCount, 60);
    struct Case {
        int count;
        bool needsVideo;
        bool allowed;
    };
    // The edges of the three ranges: 0 is free, 1 and 59 are the first and last spins that need a
    // video, and at 60 the day is used up.
    for (const Case& c : {Case{0, false, true}, Case{1, true, true}, Case{59, true, true},
                          Case{60, false, false}}) {
        SCOPED_TRACE(c.count);
        toasts.clear();
        prefs->Set(Field::christmasSpinCount, c.count);
        SpinResult result;
        AskSpin(result);
        if (c.needsVideo) {
            // Asking is not enough: until the video has been earned the spin has not begun.
            EXPECT_EQ(result.started, 0);
            EarnVideo();
        }
        EXPECT_EQ(result.started, c.allowed ? 1 : 0);
        EXPECT_EQ(result.refused, c.allowed ? 0 : 1);
        // A refused spin leaves the count alone, so 60 stays 60 while 59 goes to 60.
        EXPECT_EQ(prefs->christmasSpinCount(), c.allowed ? c.count + 1 : c.count);
        EXPECT_EQ(toasts, c.allowed ? std::vector<std::string>{} : Texts({"No more times Today!"}));
    }
}

TEST_F(ChristmasActivityCtrlTest, AVideoClosedEarlyStartsNoSpinAndCountsNone) {
    // Past the free spin, so this one asks for a video.
    prefs->Set(Field::christmasSpinCount, 3);
    SpinResult result;
    AskSpin(result);
    CloseVideoEarly();
    EXPECT_EQ(result.started, 0);
    EXPECT_EQ(result.refused, 1);
    EXPECT_EQ(prefs->christmasSpinCount(), 3);
}

TEST_F(ChristmasActivityCtrlTest, ASignInMarksItsDayAtOnceAndPaysWhenTheFlightLands) {
    ASSERT_EQ(prefs->Get(Field::christmasSignsList)->size(), 7u);
    ctrl->SignIn(360, 640);
    EarnVideo();
    const auto& signs = *prefs->Get(Field::christmasSignsList);
    EXPECT_TRUE(signs[0].isFinish);
    EXPECT_FALSE(signs[1].isFinish);
    // The day and the signed-today flag move as soon as the video is earned, while the points
    // below are still 0. A second sign-in during the flight is thus already barred.
    EXPECT_EQ(prefs->curchristmasSignDay(), 1);
    EXPECT_TRUE(prefs->christmasIsSign());
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 0.0f);
    Run(3.0);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 1.0f);

    // The same day again: refused with a toast and without a video.
    ctrl->SignIn(360, 640);
    EXPECT_EQ(toasts, Texts({"Please come tomorrow!"}));

    // The new day lifts the bar but does not set the day back, so the next sign-in marks the
    // second entry and adds its 1 point to the first.
    ctrl->OnServerNewDays();
    ctrl->SignIn(360, 640);
    EarnVideo();
    Run(3.0);
    EXPECT_TRUE((*prefs->Get(Field::christmasSignsList))[1].isFinish);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 2.0f);
    // Sign-in days are not spin points.
    EXPECT_FLOAT_EQ(prefs->christmasSpinPhoneValue(), 0.0f);
}

TEST_F(ChristmasActivityCtrlTest, PastTheSeventhDayASignInStillAdvancesAndPaysNothing) {
    // The days count from 0, so 7 is one past the last of the seven entries. The sign-in must get
    // by without an entry to mark.
    prefs->Set(Field::curchristmasSignDay, 7);
    ctrl->SignIn(360, 640);
    EarnVideo();
    Run(3.0);
    EXPECT_EQ(prefs->curchristmasSignDay(), 8);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 0.0f);
}

TEST_F(ChristmasActivityCtrlTest, TasksFollowTheLevelUntilClaimedAndAClaimNeedsTheLevel) {
    prefs->Set(Field::level, 25);
    ctrl->UpdateTaskState();
    // Level 25 is enough for the first two tasks but not for the third, whose goal is 30.
    EXPECT_EQ(TaskStates(), (std::vector<int>{1, 1, 0, 0, 0}));

    ctrl->CollectReward(2, 0, 0);
    EXPECT_EQ(toasts, Texts({"Condition not met!"}));

    ctrl->CollectReward(1, 0, 0);
    EarnVideo();
    Run(3.0);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 3.0f);
    // A second claim of the same task: whatever it sets off, the points stay at 3.
    ctrl->CollectReward(1, 0, 0);
    EarnVideo();
    Run(3.0);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 3.0f);

    // The level drops below both goals. Task 0 was not claimed and falls back to 0, while the
    // claimed task 1 keeps its 2.
    prefs->Set(Field::level, 5);
    ctrl->UpdateTaskState();
    EXPECT_EQ(TaskStates(), (std::vector<int>{0, 2, 0, 0, 0}));
}

TEST_F(ChristmasActivityCtrlTest, ANewDayResetsTheDayAndRefillsOnlyListsOfTheWrongLength) {
    prefs->Set(Field::christmasSpinCount, 5);
    prefs->Set(Field::christmasIsSign, true);
    (*prefs->Get(Field::christmasSignsList))[2].isFinish = true;
    // The wrong length, 3 instead of 5, makes the task list be rebuilt, and the claimed state put
    // in its first entry is lost with it. The sign-in list still has 7 entries and keeps its mark.
    prefs->Get(Field::christmasTaskList)->resize(3);
    (*prefs->Get(Field::christmasTaskList))[0].taskState = 2;

    ctrl->OnServerNewDays();

    EXPECT_EQ(prefs->christmasSpinCount(), 0);
    EXPECT_FALSE(prefs->christmasIsSign());
    EXPECT_TRUE((*prefs->Get(Field::christmasSignsList))[2].isFinish);
    ASSERT_EQ(prefs->Get(Field::christmasTaskList)->size(), 5u);
    EXPECT_EQ(TaskStates(), (std::vector<int>{0, 0, 0, 0, 0}));
    // The ids count from 0, so the last of five is 4.
    EXPECT_EQ((*prefs->Get(Field::christmasTaskList))[4].christmasTaskID, 4);
}

TEST_F(ChristmasActivityCtrlTest, ThePrizeIsNeverPaidAndPointsStopAtAHundred) {
    prefs->Set(Field::iphoneValue, 99.5f);
    ctrl->OnPrizeClick();
    // 99.5 + 2 would be 101.5 and stops at 100, while the separate total of spin points takes the
    // full 2.
    ctrl->GetPhoneReward(0, 0, 2.0f, true);
    Run(3.0);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 100.0f);
    EXPECT_FLOAT_EQ(prefs->christmasSpinPhoneValue(), 2.0f);
    // Even at 100 points the click brings a toast and no prize; just the text differs from that of
    // the click at 99.5.
    ctrl->OnPrizeClick();
    EXPECT_EQ(toasts, Texts({"Condition not met!", "IPhone out of stock!"}));
}

}  // namespace
