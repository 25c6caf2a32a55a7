/*
 * Feeds the bonus window by message and checks the numbers it shows, its blink and its closing.
 * Each test starts in a running level; the open and update messages carry their data through the
 * fixture's payload helper, and the blink is watched on simulated time. The controller outlives
 * its window, so messages sent after a close must find no window and do nothing.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "puzzle/screens/PassRewardUI.h"
#include "puzzle/screens/PassRewardUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/binders/G009_passReward/com_passReward.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::PassRewardData;
using ProjectApp::UICtrlMsg;

class PassRewardUITest : public BrixelTest::ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Play();
        PastStartDrop();
    }
    ProjectApp::PassRewardUICtrl* Ctrl() {
        return UICtrl<ProjectApp::PassRewardUICtrl>("PassRewardUICtrl");
    }
    // The payload holds a shared_ptr to the data, not the data itself; std::any matches exact
    // types, so a receiver has to cast to that same pointer type.
    static std::any Data(int32_t reward, int32_t remain) {
        auto data = std::make_shared<PassRewardData>();
        data->reward = reward;
        data->remain = remain;
        return std::any(data);
    }
};

TEST_F(PassRewardUITest, ShowsTheBonusAsItIsPaidAndIgnoresOtherPayloads) {
    ToScreens(UICtrlMsg::PassRewardUI_Open, Data(2000, 14));
    RunFrames(1);
    ASSERT_NE(Ctrl()->ui(), nullptr);
    EXPECT_EQ(Ctrl()->ui()->ui->text_reward->Text(), "2000");
    EXPECT_EQ(Ctrl()->ui()->ui->text_remaining->Text(), "14");
    ToScreens(UICtrlMsg::PassRewardUI_Update, Data(1500, 13));
    EXPECT_EQ(Ctrl()->ui()->ui->text_reward->Text(), "1500");
    EXPECT_EQ(Ctrl()->ui()->ui->text_remaining->Text(), "13");
    // A bare number is not the expected payload, so the shown 1500 must stay.
    ToScreens(UICtrlMsg::PassRewardUI_Update, std::any(int32_t{7}));
    EXPECT_EQ(Ctrl()->ui()->ui->text_reward->Text(), "1500");
    ToScreens(UICtrlMsg::PassRewardUI_Close);
    EXPECT_EQ(Ctrl()->ui(), nullptr);
    ToScreens(UICtrlMsg::PassRewardUI_Update, Data(900, 12));  // closed: nothing
}

// Hidden, shown, hidden, shown, hidden, shown, 0.1 s apart: visible after the blink.
TEST_F(PassRewardUITest, BlinkEndsWithTheWindowShown) {
    ToScreens(UICtrlMsg::PassRewardUI_Open, Data(2000, 14));
    ToScreens(UICtrlMsg::PassRewardUI_Ani);
    Toolkit::Object* window = Ctrl()->ui()->ui;
    // Each change of visibility, frame by frame, from the visible window on.
    std::vector<bool> seen{window->Visible()};
    // Only changes are stored: the starting true plus six switches gives the seven entries below.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        if (window->Visible() != seen.back()) {
            seen.push_back(window->Visible());
        }
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false, true, false, true}));
    Run(0.5);
    EXPECT_TRUE(window->Visible());
}

TEST_F(PassRewardUITest, ABlinkAfterTheCloseDoesNothing) {
    ToScreens(UICtrlMsg::PassRewardUI_Open, Data(2000, 14));
    ToScreens(UICtrlMsg::PassRewardUI_Ani);
    // Closes between two blink steps, which are 0.1 s apart, with later steps still waiting.
    Run(0.15);
    ToScreens(UICtrlMsg::PassRewardUI_Close);
    Run(1.0);  // the sanitizer would see the remaining runs touch the gone window
    EXPECT_EQ(Ctrl()->ui(), nullptr);
}

}  // namespace
