/*
 * Opens the Christmas window and checks what it draws, how its marquee runs and when a spin is
 * paid. State is prepared before Open, because the window is drawn from it, and time passes with
 * Run so that marquee, video and points flight can move on. Two kinds of UI message are recorded
 * from SetUp on, which shows how often the result tip was asked for. The marquee's delays are also
 * checked on their own, without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChristmasFixture.h"
#include "activities/binders/MM510_ChristmasActivity/btn_get.h"
#include "activities/binders/MM510_ChristmasActivity/btn_spin.h"
#include "activities/binders/MM510_ChristmasActivity/com_ChristmasActivity.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpin.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpinitem.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSign.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSignItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtask.h"
#include "activities/binders/MM510_ChristmasActivity/com_longtaskItem.h"
#include "core/timer/RoutineMgr.h"
#include "data/TableRows.h"
#include "data/tables/activity/ChristmasSpinDataVOModel.h"
#include "data/tables/app/LanguageCtrl.h"
#include "money/model/MMCtrl.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::ChristmasActivityUI;
using ProjectApp::UICtrlMsg;

// Expected texts go through the same language table as the window, so they hold in whatever
// language is set.
std::string Lang(std::string_view key) {
    return ProjectApp::LanguageCtrl::Instance()->Get(key);
}

class ChristmasActivityUITest : public ChristmasTests::ChristmasFixture {
  protected:
    void SetUp() override {
        ChristmasFixture::SetUp();
        for (uint32_t id : {UICtrlMsg::MM_IndexTipsUI, UICtrlMsg::MM_TitleBarUI_SetStatus}) {
            // The id is captured by value, since the loop variable is gone by the time a message
            // arrives.
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const QuorelCore::Payload&) { uiMsgs.push_back(id); }));
        }
    }
    // Every spin draws 0.6 points: the wheel's cell 2.
    static void PointsEverySpin() {
        BrixelTest::LoadRows(
            *ProjectApp::Data::ChristmasSpinDataVOModel::Instance(),
            R"([{"id":1,"phone":100,"rewardRange":[0.6,0.6],"rewardAverage":0.6,"probability":1}])");
    }
    int Count(uint32_t id) const {
        int n = 0;
        for (uint32_t msg : uiMsgs) {
            n += msg == id ? 1 : 0;
        }
        return n;
    }
    // Gives the wheel's eight separately named cells the numbering of the model's curIndex. The
    // window must be open and c between 0 and 7; neither is checked.
    UI::MM510_ChristmasActivity::com_LouckSpinitem* Cell(int c) const {
        const auto* spin = Window()->louck;
        const UI::MM510_ChristmasActivity::com_LouckSpinitem* cells[] = {
            spin->reward0, spin->reward1, spin->reward2, spin->reward3,
            spin->reward4, spin->reward5, spin->reward6, spin->reward7};
        return const_cast<UI::MM510_ChristmasActivity::com_LouckSpinitem*>(cells[c]);
    }

    // Holds the ids of the recorded messages in the order in which they came, from before the
    // window opens.
    std::vector<uint32_t> uiMsgs;
};

TEST(ChristmasMarqueeTest, TheDelaysSlowDownTowardsTheDrawnCell) {
    std::vector<float> delays;
    float wait = ChristmasActivityUI::StartWait;
    for (int i = 0; i <= 56; ++i) {
        // Each delay is worked out from the one before, so wait is fed back in and the steps have
        // to be asked for in order.
        wait = ChristmasActivityUI::StepDelay(i, 0, 56, wait);
        delays.push_back(wait);
    }
    // The marquee starts slowly and speeds up, losing 0.15 s over the first ten steps. The
    // tolerance leaves room for rounding carried from step to step.
    EXPECT_NEAR(delays[0], 0.285f, 1e-5);
    EXPECT_NEAR(delays[10], 0.135f, 1e-5);
    EXPECT_NEAR(delays[11], 0.135f, 1e-5);
    EXPECT_NEAR(delays[12], 0.135f, 1e-5);
    // Full speed for 33 steps. The slowing down is tied to the end and not to the start: it sets
    // in ten steps before step 56, and the last four steps take 0.4 s each.
    for (int i = 13; i <= 45; ++i) {
        EXPECT_FLOAT_EQ(delays[i], 0.06f) << i;
    }
    for (int i = 46; i <= 52; ++i) {
        EXPECT_FLOAT_EQ(delays[i], 0.2f) << i;
    }
    for (int i = 53; i <= 56; ++i) {
        EXPECT_FLOAT_EQ(delays[i], 0.4f) << i;
    }
}

TEST_F(ChristmasActivityUITest, OpeningDrawsTheCellsTasksAndATodayCell) {
    // Reaches the second task's goal of 20 but not the third's of 30, so one bar is full and the
    // other stands at 25/30.
    prefs->Set(Field::level, 25);
    Open();
    ChristmasActivityUI* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Count(UICtrlMsg::MM_TitleBarUI_SetStatus), 1);
    EXPECT_EQ(Cell(0)->rewardValue->Text(), "x0~x0.5");
    EXPECT_EQ(Cell(0)->imgType->Url(), "ui://MM510_ChristmasActivity/ipone");
    // The amounts are formatted by the game's own function; what is fixed here is the currency
    // sign, the tilde and the range of 0 to 0.1.
    EXPECT_EQ(Cell(1)->rewardValue->Text(),
              "Rp" + ProjectApp::MMCtrl::GetString(0) + "~Rp" + ProjectApp::MMCtrl::GetString(0.1));
    EXPECT_EQ(Cell(1)->imgType->Url(), "ui://MM510_ChristmasActivity/paypal");
    EXPECT_EQ(Cell(1)->rewardType->SelectedIndex(), 1);
    // A level above the task's shows the goal twice and a full bar.
    auto* second = window->task->taskReward2;
    // The level shown is held at the goal, so it reads 20/20 and not 25/20.
    EXPECT_EQ(second->imgText->Text(), "20/20");
    EXPECT_FLOAT_EQ(second->jindu->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(window->task->taskReward3->jindu->FillAmount(), 25.0f / 30.0f);
    EXPECT_EQ(second->progressText->Text(), Lang("Reach Level") + " 20");
    // State 1 offers the claim; 0 on the third task's button means the level is still missing.
    EXPECT_EQ(second->btn_get->getState->SelectedIndex(), 1);
    EXPECT_EQ(window->task->taskReward3->btn_get->getState->SelectedIndex(), 0);
    // Day 1 is today and open; the panels keep the package's order.
    auto* first = window->sign->daySign1;
    EXPECT_EQ(first->finishSign->SelectedIndex(), 1);
    // Today's label is wrapped in a colour tag, while the second day has a plain label with its
    // number.
    EXPECT_EQ(first->dayText->Text(), "[color=#FFFF00]" + Lang("TODAY") + "[/color]");
    EXPECT_EQ(window->sign->daySign2->dayText->Text(), Lang("DAY") + "2");
    EXPECT_EQ(window->ui->activityLIst->GetChildIndex(window->sign), 1);
}

TEST_F(ChristmasActivityUITest, AfterTodaysSignInTheSignInPanelIsLastAndShowsTomorrow) {
    // Signed in before the window opens, so the changed order is the one it is first drawn with.
    ctrl->SignIn(0, 0);
    EarnVideo();
    Run(3.0);
    Open();
    ChristmasActivityUI* window = Window();
    ASSERT_NE(window, nullptr);
    // Page 2 is a day already signed, where an open one has page 1. The second day stays on page
    // 0, since it can't be signed until tomorrow.
    EXPECT_EQ(window->sign->daySign1->finishSign->SelectedIndex(), 2);
    EXPECT_EQ(window->sign->daySign2->dayText->Text(),
              "[color=#FFFF00]" + Lang("TOMORROW") + "[/color]");
    EXPECT_EQ(window->sign->daySign2->finishSign->SelectedIndex(), 0);
    Toolkit::List* list = window->ui->activityLIst;
    // The sign-in panel moves from index 1 to 3, and the wheel and the tasks stand at 1 and 2.
    EXPECT_EQ(list->GetChildIndex(window->sign), 3);
    EXPECT_EQ(list->GetChildIndex(window->louck), 1);
    EXPECT_EQ(list->GetChildIndex(window->task), 2);
}

TEST_F(ChristmasActivityUITest, TheMarqueeStopsOnTheDrawnCellAndPaysOnce) {
    // Loaded before the click, because the draw is made from these rows. With no cash possible,
    // the amount is known to be 0.6.
    PointsEverySpin();
    Open();
    ChristmasActivityUI* window = Window();
    ASSERT_NE(window, nullptr);
    // The day's first spin is free, so the marquee starts on the click without a video.
    window->louck->btn_spin->FireClick();
    EXPECT_TRUE(window->IsMarqueeRunning());
    // Button and list are both locked, which keeps a second spin from starting while the first is
    // under way.
    EXPECT_FALSE(window->louck->btn_spin->Touchable());
    EXPECT_FALSE(window->ui->activityLIst->Touchable());
    // The delays add up to well over 3 s, so the marquee is still going and the result must not
    // have been given away.
    Run(3.0);
    EXPECT_TRUE(window->IsMarqueeRunning());
    EXPECT_EQ(Count(UICtrlMsg::MM_IndexTipsUI), 0);
    // 11 s in all, enough for the whole marquee, but the flight of the points is waited for
    // separately below.
    Run(8.0);
    ASSERT_FALSE(window->IsMarqueeRunning());
    EXPECT_EQ(model->curIndex, 2);
    // The marker has to stand where the drawn cell is, so that what the player sees matches what
    // is paid.
    EXPECT_EQ(window->louck->item_reward->Position(), Cell(2)->Position());
    EXPECT_EQ(Count(UICtrlMsg::MM_IndexTipsUI), 1);
    EXPECT_TRUE(window->louck->btn_spin->Touchable());
    // The next spin needs a video, and its marquee starts from the cell that stopped.
    EXPECT_EQ(window->louck->btn_spin->IsFree->SelectedIndex(), 1);
    EXPECT_EQ(model->lastIndex, 2);
    // Lets the flight land; the same 0.6 then counts towards the overall points and the spin
    // points.
    Run(3.0);
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 0.6f);
    EXPECT_FLOAT_EQ(prefs->christmasSpinPhoneValue(), 0.6f);
}

TEST_F(ChristmasActivityUITest, ClosingDuringTheMarqueePaysAtOnceAndStopsNoOtherRoutine) {
    PointsEverySpin();
    Open();
    ChristmasActivityUI* window = Window();
    ASSERT_NE(window, nullptr);
    window->louck->btn_spin->FireClick();
    // Long enough to be in the middle of the marquee and far from its end.
    Run(1.0);
    bool otherRan = false;
    // A routine that has nothing to do with the window. If closing stopped more than the marquee's
    // own routine, it would not get to run.
    QuorelCore::RoutineMgr::Instance()->WaitForFrames(
        20, QuorelCore::Action::FromFunction([&otherRan] { otherRan = true; }));
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ChristmasActivityUI_Close);
    EXPECT_EQ(Window(), nullptr);
    // No frame has run since the close, so the result must be handed out during the closing itself
    // and not when the marquee would have ended.
    EXPECT_EQ(Count(UICtrlMsg::MM_IndexTipsUI), 1);
    Run(3.0);
    EXPECT_TRUE(otherRan);
    // The points land with their flight although the window has gone.
    EXPECT_FLOAT_EQ(prefs->iphoneValue(), 0.6f);
    // Still one after 3 s: the interrupted marquee does not pay a second time.
    EXPECT_EQ(Count(UICtrlMsg::MM_IndexTipsUI), 1);
}

}  // namespace
