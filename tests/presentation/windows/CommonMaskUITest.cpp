/*
 * Checks that an open mask swallows taps meant for the windows under it and switches world taps
 * off for as long as it is there. The layer comes from a static, so it must be set before the open
 * message and put back after each test. Opening and closing do not nest.
 */
#include "presentation/windows/CommonMaskUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "SharedWindowsFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonMaskUICtrl.h"
#include "presentation/windows/CommonWindowData.h"
#include "presentation/windows/CommonWindowUI.h"
#include "toolkit/Button.h"

namespace {

using ProjectApp::CommonMaskUI;
using ProjectApp::UICtrlMsg;

class CommonMaskUITest : public BrixelTest::SharedWindowsFixture {
  protected:
    // The layer is static and would otherwise carry over into the next test.
    ~CommonMaskUITest() override { CommonMaskUI::UILayer = QuorelCore::UILayerType::Top; }
};

TEST_F(CommonMaskUITest, TheMaskTakesEveryTapMeantForTheScreensBelowIt) {
    int taps = 0;
    ProjectApp::CommonWindowData data;
    data.positiveBtnData = std::make_shared<ProjectApp::CommonWindowData::Btn>(
        "YES", [&taps](ProjectApp::CommonWindowUICtrl&) { ++taps; });
    Send(UICtrlMsg::MM_CommonWindowUI_Open, QuorelCore::Payload(data));
    ASSERT_NE(window.ui(), nullptr);
    // Past the window's opening; before that its button ignores taps anyway, and the mask would
    // prove nothing.
    Runtime().RunFor(0.6);
    Toolkit::Button& positive = *window.ui()->btn_positiveLarge;

    // Tips is layer 8, above the window's layer 3, so the mask covers the button.
    CommonMaskUI::UILayer = QuorelCore::UILayerType::Tips;
    Send(UICtrlMsg::MM_CommonMaskUI_Open);
    ASSERT_NE(mask.ui(), nullptr);
    EXPECT_EQ(mask.ui()->baseGObj->Parent(), mgr->GetLayerWindow(8));
    Tap(positive);
    EXPECT_EQ(taps, 0);

    Send(UICtrlMsg::MM_CommonMaskUI_Close);
    EXPECT_EQ(mask.ui(), nullptr);
    Tap(positive);
    EXPECT_EQ(taps, 1);
}

TEST_F(CommonMaskUITest, WorldTapsAreOffExactlyWhileAMaskIsOpen) {
    Send(UICtrlMsg::MM_CommonMaskUI_Open);
    ASSERT_NE(mask.ui(), nullptr);
    EXPECT_EQ(mask.ui()->baseGObj->Parent(), mgr->GetLayerWindow(3));
    EXPECT_FALSE(WorldTapsOn());
    // A second mask is not made; one close opens world taps again.
    QuorelCore::BaseUI* first = mask.ui();
    Send(UICtrlMsg::MM_CommonMaskUI_Open);
    EXPECT_EQ(mask.ui(), first);
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 1);
    Send(UICtrlMsg::MM_CommonMaskUI_Close);
    EXPECT_TRUE(WorldTapsOn());
    // A close with no mask open must change nothing.
    Send(UICtrlMsg::MM_CommonMaskUI_Close);
    EXPECT_TRUE(WorldTapsOn());
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 0);
}

}  // namespace
