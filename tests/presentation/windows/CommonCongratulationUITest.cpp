/*
 * Follows the reward window from its open message to its destruction: layer, mask, contents,
 * button behaviour, sound and the chest position it publishes. Open sends a record through the
 * message bus and returns whatever window the controller then holds; PastOpening runs the clock
 * until the buttons react. The tests depend on that split, since contents can be read at once
 * while taps have no effect during the opening. Closing has two stages as well: the controller
 * lets go of the window immediately, and the object itself goes away later as the clock runs.
 */
#include "presentation/windows/CommonCongratulationUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedWindowsFixture.h"
#include "money/flight/RewardConst.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "toolkit/Window.h"

namespace {

using ProjectApp::CommonCongratulateData;
using ProjectApp::CommonCongratulationUI;
using ProjectApp::CommonCongratulationUICtrl;
using ProjectApp::UICtrlMsg;
using Btn = CommonCongratulateData::Btn;

class CommonCongratulationUITest : public BrixelTest::SharedWindowsFixture {
  protected:
    // Returns the controller's current window, which is the earlier one when a window is already
    // showing, or null when none opened.
    CommonCongratulationUI* Open(const CommonCongratulateData& data) {
        Send(UICtrlMsg::CongratulationUI_Open, QuorelCore::Payload(data));
        return congratulation.ui();
    }
    // Past the window's own opening and the screen manager's scale animation.
    void PastOpening(CommonCongratulationUI& ui) {
        // A fatal assertion in a helper leaves just the helper; the calling test carries on after
        // it.
        ASSERT_NE(ui.tra_open, nullptr);
        Runtime().RunFor(ui.tra_open->TotalDuration() + 0.5);
    }
};

TEST_F(CommonCongratulationUITest, OpensOnItsLayerWithMaskAndBlocksWorldTapsUntilItHasGone) {
    CommonCongratulateData data;
    data.closeBtnData = Btn::NormalBtn(nullptr, "COLLECT");
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isOpen);
    EXPECT_EQ(ui->baseGObj->Parent(), mgr->GetLayerWindow(7));
    EXPECT_NE(ui->uiMask, nullptr);
    EXPECT_FALSE(WorldTapsOn());
    // The controller and the name lookup forget the window straight away. The closing count and
    // world taps are checked half a second later, once the closing has had time to finish.
    Send(UICtrlMsg::CongratulationUI_Close);
    EXPECT_EQ(congratulation.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("CommonCongratulationUI"));
    Runtime().RunFor(0.5);
    EXPECT_EQ(mgr->ClosingUICount(), 0);
    EXPECT_TRUE(WorldTapsOn());
}

TEST_F(CommonCongratulationUITest, OnlyTheButtonsWithDataAreShown) {
    CommonCongratulateData data;
    // Having a record is what makes a button visible; a null callback does not hide it.
    data.firstBtnData = std::make_shared<Btn>("FIRST", nullptr);
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->btn_first, nullptr);
    ASSERT_NE(ui->btn_second, nullptr);
    ASSERT_NE(ui->btn_close, nullptr);
    EXPECT_TRUE(ui->btn_first->Visible());
    EXPECT_FALSE(ui->btn_second->Visible());
    EXPECT_FALSE(ui->btn_close->Visible());
    EXPECT_EQ(ui->btn_first->Title(), "FIRST");
}

TEST_F(CommonCongratulationUITest, TheDataFillsPictureTitleAndIconAndTheOpenSoundPlays) {
    CommonCongratulateData data;
    data.rewardUrl = "ui://A000_common/icon_box_o";
    data.rewardNumber = "250";
    data.iconUrl = "ui://A000_common/icon_coin";
    data.title = "Well Done";
    CommonCongratulationUICtrl* seen = nullptr;
    // The callback runs before Open returns, so the address can be compared without running the
    // clock.
    data.openCb = [&seen](CommonCongratulationUICtrl& ctrl) { seen = &ctrl; };
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gld_reward->Url(), "ui://A000_common/icon_box_o");
    EXPECT_EQ(ui->gld_icon->Url(), "ui://A000_common/icon_coin");
    EXPECT_EQ(ui->text_title->Text(), "Well Done");
    EXPECT_EQ(ui->text_reward->Text(), "250");
    EXPECT_EQ(seen, &congratulation);
    bool prizeSoundPlaying = false;
    for (const auto& source : QuorelCore::AudioMgr::Instance()->DynamicEffectSources()) {
        // The sound may be on any one of the sources, so all are searched. The clip is tested for
        // null before its name is read, as a source can be without one.
        prizeSoundPlaying = prizeSoundPlaying || (source->IsPlaying() && source->clip != nullptr &&
                                                  source->clip->name == "prize_popup");
    }
    EXPECT_TRUE(prizeSoundPlaying);
}

TEST_F(CommonCongratulationUITest, EmptyPictureAndTitleLeaveWhatThePackageShows) {
    CommonCongratulateData data;
    // Cleared on purpose: an empty field means that the package's own content stays. The checks
    // below also tie the Default constants to what the package shows, so changing one without the
    // other fails here.
    data.rewardUrl.clear();
    data.title.clear();
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->gld_reward->Url(), CommonCongratulateData::DefaultRewardUrl);
    EXPECT_EQ(ui->text_title->Text(), CommonCongratulateData::DefaultTitle);
}

// One row of the reward text table. The name becomes the test's suffix, so it must be unique and
// may hold only letters, digits and underscores.
struct RewardTextCase {
    const char* name;
    const char* iconUrl;
    const char* rewardNumber;
    const char* shown;
};

class CommonCongratulationRewardText : public CommonCongratulationUITest,
                                       public ::testing::WithParamInterface<RewardTextCase> {};

TEST_P(CommonCongratulationRewardText, OnlyTheCashIconTurnsTheTextIntoRupiah) {
    CommonCongratulateData data;
    data.iconUrl = GetParam().iconUrl;
    data.rewardNumber = GetParam().rewardNumber;
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    // The amount is handled as text, not parsed as a number, so "x3" comes through unchanged.
    EXPECT_EQ(ui->text_reward->Text(), GetParam().shown);
}

// The prefix depends on an exact match of the icon's URL: "1.500" becomes "Rp1.500" with the cash
// icon, while the same URL in other letter case leaves "7" as it is.
INSTANTIATE_TEST_SUITE_P(
    Icons, CommonCongratulationRewardText,
    ::testing::Values(
        RewardTextCase{"CashIcon", "ui://A000_common/card_GooglePlay", "1.500", "Rp1.500"},
        RewardTextCase{"CoinIcon", "ui://A000_common/icon_coin", "1.500", "1.500"},
        RewardTextCase{"NoIcon", "", "x3", "x3"},
        RewardTextCase{"CashIconInOtherCase", "ui://A000_common/card_googleplay", "7", "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonCongratulationUITest, ButtonsIgnoreTapsWhileTheOpeningPlaysAndRunAfterIt) {
    int taps = 0;
    CommonCongratulateData data;
    data.firstBtnData =
        std::make_shared<Btn>("GO", [&taps](CommonCongratulationUICtrl&) { ++taps; });
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    // Makes sure that the first tap really falls within the opening; otherwise zero taps would
    // prove nothing.
    ASSERT_TRUE(ui->tra_open->Playing());
    Tap(*ui->btn_first);
    EXPECT_EQ(taps, 0);
    PastOpening(*ui);
    EXPECT_FALSE(ui->tra_open->Playing());
    Tap(*ui->btn_first);
    EXPECT_EQ(taps, 1);
    // The button has a callback, so tapping it does not close the window by itself.
    EXPECT_EQ(congratulation.ui(), ui);
}

TEST_F(CommonCongratulationUITest, AButtonWithoutCallbackClosesTheWindow) {
    CommonCongratulateData data;
    // A null callback gives the button a default action, which is to close the window.
    data.secondBtnData = std::make_shared<Btn>("CLOSE", nullptr);
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    PastOpening(*ui);
    Tap(*ui->btn_second);
    EXPECT_EQ(congratulation.ui(), nullptr);
    EXPECT_FALSE(mgr->IsExistUI("CommonCongratulationUI"));
}

TEST_F(CommonCongratulationUITest, ASecondOpenWhileOneIsShowingIsIgnored) {
    CommonCongratulateData first;
    first.rewardNumber = "1";
    CommonCongratulationUI* ui = Open(first);
    ASSERT_NE(ui, nullptr);
    CommonCongratulateData second;
    second.rewardNumber = "2";
    // The second record is dropped, neither queued nor merged: the same window comes back, still
    // showing "1", and the manager counts a single one.
    EXPECT_EQ(Open(second), ui);
    EXPECT_EQ(ui->text_reward->Text(), "1");
    EXPECT_EQ(mgr->GetExistDynamicUICount(), 1);
}

TEST_F(CommonCongratulationUITest, ClosingDuringTheOpeningLeavesTheButtonsOff) {
    CommonCongratulateData data;
    data.firstBtnData = std::make_shared<Btn>("GO", nullptr);
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    // The weak pointer tells when the window is destroyed without keeping it alive. The raw button
    // pointer is valid only as long as the window is, hence the expired check before the later
    // read.
    std::weak_ptr<QuorelCore::BaseUI> life = ui->weak_from_this();
    Toolkit::Button* button = ui->btn_first;
    Send(UICtrlMsg::CongratulationUI_Close);
    // Closing turns the button off at once, and the opening's end, which normally turns buttons
    // on, must not undo that.
    EXPECT_FALSE(button->Touchable());
    Runtime().RunFor(0.1);
    if (!life.expired()) {
        EXPECT_FALSE(button->Touchable());
    }
    // Long enough for the closing to finish, after which nothing may still hold the window.
    Runtime().RunFor(2);
    EXPECT_TRUE(life.expired());
}

TEST_F(CommonCongratulationUITest, OpeningPublishesTheChestPositionInRootSpace) {
    // An impossible value first, so that a position left by an earlier test cannot pass for a new
    // one.
    ProjectApp::RewardConst::CongratulationChestPos = {-1, -1};
    CommonCongratulateData data;
    CommonCongratulationUI* ui = Open(data);
    ASSERT_NE(ui, nullptr);
    Engine::Vector2 chest = ui->GetChestPos();
    // The picture's position is relative to its parent, so the parent has to convert it to root
    // space.
    Engine::Vector2 expected = ui->gld_reward->Parent()->LocalToRoot(ui->gld_reward->Position());
    EXPECT_FLOAT_EQ(chest.x, expected.x);
    EXPECT_FLOAT_EQ(chest.y, expected.y);
    EXPECT_FLOAT_EQ(ProjectApp::RewardConst::CongratulationChestPos.x, chest.x);
    EXPECT_FLOAT_EQ(ProjectApp::RewardConst::CongratulationChestPos.y, chest.y);
}

TEST_F(CommonCongratulationUITest, AWindowWithoutItsRecordOpensEmptyAndSaysSo) {
    // A payload of the wrong type does not stop this window: it still opens, and the log records
    // the missing data.
    Send(UICtrlMsg::CongratulationUI_Open, QuorelCore::Payload(std::string("not a record")));
    ASSERT_NE(congratulation.ui(), nullptr);
    EXPECT_TRUE(Log().Has("[CommonCongratulationUI]Opened Without CommonCongratulateData"));
}

}  // namespace
