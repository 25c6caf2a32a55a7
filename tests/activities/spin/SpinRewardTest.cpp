/*
 * Tests what a finished spin offers and what its buttons pay. SetUp adds a listener that keeps the
 * data of each reward window asked for, and the tests call the button callbacks in that data
 * themselves. The coin reports sent afterwards show the amount and the table position that
 * justifies it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "SpinFixture.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"

namespace SpinTests {
namespace {

using ProjectApp::CommonCongratulateData;
using QuorelCore::Json;

// The reward windows the spin asks for, and the coin reports their buttons send.
class SpinRewardTest : public SpinFixture {
  protected:
    // The base SetUp runs first, because it builds the game whose controller and dispatcher are
    // used here.
    void SetUp() override {
        SpinFixture::SetUp();
        window =
            QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
                "CommonCongratulationUICtrl");
        ASSERT_NE(window, nullptr);
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            ProjectApp::UICtrlMsg::CongratulationUI_Open,
            QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                [this](const std::any& payload) {
                    // Payloads of another type give null and are passed over.
                    if (const auto* data =
                            std::any_cast<std::shared_ptr<CommonCongratulateData>>(&payload)) {
                        windows.push_back(*data);
                    }
                }));
    }
    // One spin from the button to its reward.
    void Spin() {
        Press();
        // The reward is due five and a half seconds after the press, so six seconds cover it.
        Run(6.0);
    }
    static Json Position(const Json& report) { return report.at("data").at("conf_pos"); }

    ProjectApp::CommonCongratulationUICtrl* window = nullptr;
    std::vector<std::shared_ptr<CommonCongratulateData>> windows;
};

TEST_F(SpinRewardTest, CollectPaysTheCoinsAfterTheInterstitialJustifiedByTheSingleRange) {
    OnlyCell(1, 1, 300);
    Open();
    Spin();
    ASSERT_EQ(windows.size(), 1u);
    // The window shows the doubled amount, 2 x 300, although the plain collect pays 300.
    EXPECT_EQ(windows[0]->rewardNumber, "600");
    ASSERT_NE(windows[0]->firstBtnData, nullptr);
    ASSERT_NE(windows[0]->secondBtnData, nullptr);
    EXPECT_EQ(windows[0]->firstBtnData->title, "AMBIL GANDA");
    windows[0]->secondBtnData->cb(*window);
    // The second call comes with no game time in between and must not lead to a second report.
    windows[0]->secondBtnData->cb(*window);
    Run(8.0);
    const auto reports = SentOf("C2S_update_credit");
    ASSERT_EQ(reports.size(), 1u) << "one payment per window";
    EXPECT_EQ(reports[0].at("data")["change"], 300);
    EXPECT_EQ(Position(reports[0]), Json::array({"OtherRewardConst", 0, "staticValue"}));
    EXPECT_TRUE(ButtonOn());
}

TEST_F(SpinRewardTest, DoubleCollectPaysTwiceTheCoinsJustifiedByTheSpinRange) {
    OnlyCell(1, 1, 300);
    Open();
    Spin();
    ASSERT_EQ(windows.size(), 1u);
    windows[0]->firstBtnData->cb(*window);
    Run(8.0);
    const auto reports = SentOf("C2S_update_credit");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].at("data")["change"], 600);
    // Row 1 goes with the doubled payment, while the plain collect names row 0.
    EXPECT_EQ(Position(reports[0]), Json::array({"OtherRewardConst", 1, "staticValue"}));
}

TEST_F(SpinRewardTest, CollectAfterTheScreenClosedPaysNothing) {
    OnlyCell(1, 1, 300);
    Open();
    Spin();
    ASSERT_EQ(windows.size(), 1u);
    // The callback outlives the screen, so it can still be called, but it must then send no
    // report.
    ctrl->CloseUI({});
    windows[0]->secondBtnData->cb(*window);
    Run(8.0);
    EXPECT_TRUE(SentOf("C2S_update_credit").empty());
}

TEST_F(SpinRewardTest, ACashCellOffersItsDollarsWithTheSwitchOnAndCoinsWithItOff) {
    // The cell holds both rewards, 500 coins and 1 dollar, and the gift switch decides which one
    // is offered.
    OnlyCell(2, 2, 500, 1);
    Open();
    Spin();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->rewardUrl, "ui://A000_common/gpCongratulation");
    // Switched while the screen is open: the next spin lands on the same cell and shows 2 x 500
    // coins.
    info->basic().gifts_switch = false;
    Spin();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1]->rewardNumber, "1000");
}

}  // namespace
}  // namespace SpinTests
