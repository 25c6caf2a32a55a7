/*
 * Covers the general dialog window: its one-button and two-button layouts, its titles, its close
 * button, its layer and the time during which it takes taps. Each test sends a record, or an empty
 * one, through the open message and reads the window the controller then holds. Whether a negative
 * button is given decides the layout, which in turn decides whether the large or the small
 * positive button is in use. Taps need PastOpening first, and a window closed before that point
 * must stay deaf to them until it is destroyed.
 */
#include "presentation/windows/CommonWindowUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedWindowsFixture.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonWindowData.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CommonWindowData;
using ProjectApp::CommonWindowUI;
using ProjectApp::CommonWindowUICtrl;
using ProjectApp::UICtrlMsg;
using Btn = CommonWindowData::Btn;

class CommonWindowUITest : public BrixelTest::SharedWindowsFixture {
  protected:
    // The layer is shared by all windows of this type, so a test that changes it must not affect
    // the next.
    ~CommonWindowUITest() override { CommonWindowUI::Layer = QuorelCore::UILayerType::Top; }

    CommonWindowUI* Open(const CommonWindowData& data) {
        Send(UICtrlMsg::MM_CommonWindowUI_Open, QuorelCore::Payload(data));
        return window.ui();
    }
    // Buttons start to react when the opening animation ends; 0.6 seconds is enough for that.
    void PastOpening() { Runtime().RunFor(0.6); }

    int positiveTaps = 0;
    int negativeTaps = 0;
    std::shared_ptr<Btn> Positive() {
        return std::make_shared<Btn>("YES", [this](CommonWindowUICtrl&) { ++positiveTaps; });
    }
    std::shared_ptr<Btn> Negative() {
        return std::make_shared<Btn>("NO", [this](CommonWindowUICtrl&) { ++negativeTaps; });
    }
};

TEST_F(CommonWindowUITest, OneButtonLayoutShowsTheLargePositiveButtonOnly) {
    CommonWindowData data;
    data.title = "Exit to lobby";
    data.content = "Do you want to continue?";
    data.positiveBtnData = Positive();
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->isShowCancel());
    // Layout 0 is the one-button page, chosen because the record has no negative button.
    EXPECT_EQ(ui->cont_layout->SelectedIndex(), 0);
    EXPECT_TRUE(ui->btn_positiveLarge->IsShown());
    EXPECT_FALSE(ui->btn_positiveSmall->IsShown());
    EXPECT_FALSE(ui->btn_negative->IsShown());
    EXPECT_EQ(ui->windowTitle(), "Exit to lobby");
    EXPECT_EQ(ui->content(), "Do you want to continue?");
    EXPECT_EQ(ui->btn_positiveLarge->Title(), "YES");
    // The record does not set this, so it also pins the default: the close button is shown unless
    // switched off.
    EXPECT_TRUE(ui->isShowClose());
    PastOpening();
    Tap(*ui->btn_positiveLarge);
    EXPECT_EQ(positiveTaps, 1);
}

TEST_F(CommonWindowUITest, ANegativeButtonGivesTheTwoButtonLayout) {
    CommonWindowData data;
    data.positiveBtnData = Positive();
    data.negativeBtnData = Negative();
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isShowCancel());
    EXPECT_FALSE(ui->btn_positiveLarge->IsShown());
    EXPECT_TRUE(ui->btn_positiveSmall->IsShown());
    EXPECT_TRUE(ui->btn_negative->IsShown());
    // The title comes from the same positive record, although it is now the small button that
    // shows it.
    EXPECT_EQ(ui->confirmTitle(), "YES");
    EXPECT_EQ(ui->cancelTitle(), "NO");
    PastOpening();
    Tap(*ui->btn_negative);
    // Neither callback closes the window, so the second tap still finds its button.
    Tap(*ui->btn_positiveSmall);
    EXPECT_EQ(negativeTaps, 1);
    EXPECT_EQ(positiveTaps, 1);
}

TEST_F(CommonWindowUITest, ButtonsIgnoreTapsUntilTheOpenAnimationEnds) {
    CommonWindowData data;
    data.positiveBtnData = Positive();
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    Tap(*ui->btn_positiveLarge);
    // The close button waits for the animation too, so an early tap cannot dismiss the window.
    Tap(*ui->btn_close);
    EXPECT_EQ(positiveTaps, 0);
    EXPECT_EQ(window.ui(), ui);
    PastOpening();
    Tap(*ui->btn_close);
    EXPECT_EQ(window.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("CommonWindowUI"));
}

TEST_F(CommonWindowUITest, ClosedBeforeItsAnimationEndsItNeverTakesTapsAgain) {
    CommonWindowData data;
    data.positiveBtnData = Positive();
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    // Watches the window's lifetime without extending it; the button pointer may be read only
    // while this has not expired.
    std::weak_ptr<QuorelCore::BaseUI> life = ui->weak_from_this();
    Toolkit::Button* button = ui->btn_positiveLarge;
    Send(UICtrlMsg::MM_CommonWindowUI_Close);
    // Short enough to fall within the opening's normal length, when its end could still turn the
    // buttons on.
    Runtime().RunFor(0.05);
    if (!life.expired()) {
        EXPECT_FALSE(button->Touchable());
    }
    Runtime().RunFor(1);
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(positiveTaps, 0);
}

TEST_F(CommonWindowUITest, APositiveButtonWithoutCallbackClosesAndOpenCallbackSeesTheController) {
    CommonWindowData data;
    data.positiveBtnData = std::make_shared<Btn>("OK", nullptr);
    data.isShowClose = false;
    CommonWindowUICtrl* seen = nullptr;
    data.openCb = [&seen](CommonWindowUICtrl& ctrl) { seen = &ctrl; };
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(seen, &window);
    EXPECT_FALSE(ui->btn_close->Visible());
    PastOpening();
    // With a null callback the positive button closes the window, which matters here because the
    // close button is hidden.
    Tap(*ui->btn_positiveLarge);
    EXPECT_EQ(window.ui(), nullptr);
}

TEST_F(CommonWindowUITest, TheStaticLayerChoosesTheLayerOfTheNextWindow) {
    // The static is read when a window is made, so it must be set before the open message: Tips
    // gives layer 8, and Top, set further down, gives layer 3.
    CommonWindowUI::Layer = QuorelCore::UILayerType::Tips;
    CommonWindowUI* ui = Open(CommonWindowData{});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->baseGObj->Parent(), mgr->GetLayerWindow(8));
    EXPECT_FALSE(WorldTapsOn());
    Send(UICtrlMsg::MM_CommonWindowUI_Close);
    // World taps come back once the closing has run its course, so the clock has to move first.
    Runtime().RunFor(0.5);
    EXPECT_TRUE(WorldTapsOn());
    CommonWindowUI::Layer = QuorelCore::UILayerType::Top;
    ui = Open(CommonWindowData{});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->baseGObj->Parent(), mgr->GetLayerWindow(3));
}

TEST_F(CommonWindowUITest, TitlePropertiesWriteBothPositiveButtons) {
    CommonWindowData data;
    data.positiveBtnData = Positive();
    CommonWindowUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    ui->SetConfirmTitle("RESTART");
    ui->SetCancelTitle("LATER");
    EXPECT_EQ(ui->btn_positiveLarge->Title(), "RESTART");
    // Both positive buttons get the new title, so it stays right when the layout changes.
    EXPECT_EQ(ui->confirmTitle(), "RESTART");
    EXPECT_EQ(ui->cancelTitle(), "LATER");
    // Switches to the two-button layout although the record had no negative button.
    ui->SetIsShowCancel(true);
    EXPECT_TRUE(ui->btn_negative->IsShown());
    EXPECT_FALSE(ui->btn_positiveLarge->IsShown());
}

}  // namespace
