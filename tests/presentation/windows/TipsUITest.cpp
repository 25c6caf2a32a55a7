/*
 * Follows a tip from its open message to its end, with tips.ui() giving the open tip, or null when
 * there is none. The expected lifetime is not a fixed number: it is read from the tip's own
 * tra_rise transition, and the tests run the clock to just before or just after that length.
 */
#include "presentation/windows/TipsUI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SharedWindowsFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/TipsUICtrl.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::TipsUI;
using ProjectApp::UICtrlMsg;

class TipsUITest : public BrixelTest::SharedWindowsFixture {
  protected:
    // Returns whichever tip is open after the message, which is the earlier one if the new text
    // was dropped.
    TipsUI* Show(const std::string& text) {
        Send(UICtrlMsg::C_OpenTipsUI, QuorelCore::Payload(text));
        return tips.ui();
    }
};

TEST_F(TipsUITest, ATipShowsItsTextAndClosesWhenItsRiseEnds) {
    TipsUI* tip = Show("No Enough Moneys!");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->text_content, nullptr);
    ASSERT_NE(tip->tra_rise, nullptr);
    EXPECT_EQ(tip->text_content->Text(), "No Enough Moneys!");
    EXPECT_EQ(tip->baseGObj->Parent(), mgr->GetLayerWindow(6));
    EXPECT_TRUE(WorldTapsOn());
    const float rise = tip->tra_rise->TotalDuration();
    ASSERT_GT(rise, 0.2f);
    // The end is bracketed: the tip must still be open 0.1 s before the rise is over and gone 0.1
    // s after it.
    Runtime().RunFor(rise - 0.1f);
    EXPECT_EQ(tips.ui(), tip);
    Runtime().RunFor(0.2);
    EXPECT_EQ(tips.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("TipsUI"));
}

TEST_F(TipsUITest, ASecondTipWhileOneRisesIsDropped) {
    TipsUI* first = Show("Function not open");
    ASSERT_NE(first, nullptr);
    const float rise = first->tra_rise->TotalDuration();
    Runtime().RunFor(0.3);
    EXPECT_EQ(Show("Wake Up Success"), first);
    EXPECT_EQ(first->text_content->Text(), "Function not open");
    // With the 0.3 s already run this reaches rise + 0.1 s of the first tip. Had the dropped
    // message restarted the rise, the tip would still be open here.
    Runtime().RunFor(rise - 0.2f);
    EXPECT_EQ(tips.ui(), nullptr);
    // Once it has gone, the next tip shows.
    TipsUI* next = Show("Wake Up Success");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text_content->Text(), "Wake Up Success");
}

TEST_F(TipsUITest, ATipClosedByItsCloseIdLeavesTheNextTipItsWholeRise) {
    TipsUI* first = Show("one");
    ASSERT_NE(first, nullptr);
    // The length is read while the tip is open, because `first` is not to be used once the close
    // message has gone out.
    const float rise = first->tra_rise->TotalDuration();
    Send(UICtrlMsg::C_CloseTipsUI);
    EXPECT_EQ(tips.ui(), nullptr);
    TipsUI* second = Show("two");
    ASSERT_NE(second, nullptr);
    Runtime().RunFor(rise - 0.1f);
    EXPECT_EQ(tips.ui(), second);
}

TEST_F(TipsUITest, IndexSelectsTheIconPageOnlyWhileATipIsOpen) {
    // An index sent with no tip open must not be remembered: the tip opened next starts on page 0,
    // not 1.
    Send(UICtrlMsg::C_IndexTipsUI, QuorelCore::Payload(int32_t{1}));
    TipsUI* tip = Show("coins");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->iconCtrl, nullptr);
    EXPECT_EQ(tip->iconCtrl->SelectedIndex(), 0);
    Send(UICtrlMsg::C_IndexTipsUI, QuorelCore::Payload(int32_t{2}));
    EXPECT_EQ(tip->iconCtrl->SelectedIndex(), 2);
    // Out of range or not a whole number: the page stays.
    Send(UICtrlMsg::C_IndexTipsUI, QuorelCore::Payload(int32_t{7}));
    Send(UICtrlMsg::C_IndexTipsUI, QuorelCore::Payload(std::string("1")));
    EXPECT_EQ(tip->iconCtrl->SelectedIndex(), 2);
}

TEST_F(TipsUITest, ATipOfAnythingButTextShowsNoText) {
    // The number is not refused outright; a tip still opens, with its text empty.
    Send(UICtrlMsg::C_OpenTipsUI, QuorelCore::Payload(int32_t{3}));
    ASSERT_NE(tips.ui(), nullptr);
    EXPECT_EQ(tips.ui()->text_content->Text(), "");
}

}  // namespace
