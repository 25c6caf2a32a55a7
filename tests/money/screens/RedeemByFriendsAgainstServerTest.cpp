// The redeem-by-friends request at game start and the screen it feeds, against the local game
// server: the game's build asks for the records too, and with the switch turned on the screen
// shows the server's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "core/bus/UICtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/UICtrlMsg.h"
#include "data/tables/app/DormantSwitches.h"
#include "money/binders/CS613_pp_redeem/com_giftRedeem.h"
#include "money/binders/CS613_pp_redeem/com_pp_redeem.h"
#include "money/screens/PPRedeemUI.h"
#include "money/screens/PPRedeemUICtrl.h"
#include "net/protocol/S2C_info.h"
#include "net/session/InfoModel.h"
#include "net/session/SessionFixture.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/TextField.h"

namespace {

using namespace std::chrono_literals;
using QuorelCore::ModuleMgr;

// Each test runs once per switch value against a started server and a client that has already
// passed game start. The tests then read two things that change over time: the client's records
// through Records() and the open screen through Screen(). Both can be null, so they are looked up
// again after each step that may replace them.
class RedeemByFriendsAgainstServerTest : public BrixelTest::SessionFixture,
                                         public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // Set before the client starts, so the whole start already runs with the parameter's
        // value.
        ProjectApp::DormantSwitches::PPRedeemUI = GetParam();
        ASSERT_TRUE(server.Start());
        UseServer();
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        info = dynamic_cast<ProjectApp::InfoModel*>(ModuleMgr::Instance()->GetModel("InfoModel"));
        // Records() dereferences info without a check, so a missing model has to end the test
        // here.
        ASSERT_NE(info, nullptr);
    }
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // Null until a reply has filled every level down to PP. The pointer is borrowed from the
    // model's shared pointer, so fetch it anew rather than keep it across a wait.
    const ProjectApp::Protocol::SPEC_COIN_records_PP* Records() const {
        return info->infoData && info->infoData->SPEC_COIN_records
                   ? info->infoData->SPEC_COIN_records->PP.get()
                   : nullptr;
    }
    static ProjectApp::PPRedeemUI* Screen() {
        return ModuleMgr::Instance()->GetUICtrl<ProjectApp::PPRedeemUICtrl>("PPRedeemUICtrl")->ui();
    }

    ProjectApp::InfoModel* info = nullptr;
};

TEST_P(RedeemByFriendsAgainstServerTest, GameStartAsksForTheRecordsAndTheScreenShowsThem) {
    // Only the game-start request asks for these parts in the game's build.
    ASSERT_TRUE(Wait([this] { return Records() != nullptr; }));
    EXPECT_EQ(Records()->friend_cnt, 0);
    EXPECT_TRUE(Records()->switch_open) << "a new player's gift switch is on";

    QuorelCore::UICtrlDispatcher* ui = QuorelCore::UICtrlDispatcher::Instance();
    ui->Dispatch(ProjectApp::UICtrlMsg::PPRedeemUI_Open);
    if (!GetParam()) {
        // The condition is never true, so this simply lets time pass; a screen that opened late
        // would still be caught by the null check.
        RunUntil([] { return false; }, 1, 1.0 / 45, 3s);
        EXPECT_EQ(Screen(), nullptr);
        return;
    }
    ASSERT_NE(Screen(), nullptr);
    const auto* page = Screen()->ui->com_giftRedeem;
    EXPECT_EQ(page->cont_paypal->SelectedIndex(), page->get);
    // A player without friends still gets the full row of slots; only friendItems stays empty.
    EXPECT_EQ(page->list_friend->NumChildren(), ProjectApp::PPRedeemUI::SlotCount);
    EXPECT_TRUE(Screen()->friendItems.empty());
    EXPECT_EQ(page->tv_card_price->Text(), "$1");

    // With the gift switch off the server closes the redemption; the reply to the open's own
    // request refreshes the screen.
    ui->Dispatch(ProjectApp::UICtrlMsg::PPRedeemUI_Close);
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    RunUntil([] { return false; }, 1, 1.0 / 45, 3s);
    ui->Dispatch(ProjectApp::UICtrlMsg::PPRedeemUI_Open);
    ASSERT_NE(Screen(), nullptr);
    // The earlier page pointer belonged to the closed screen, so it is taken again from the
    // reopened one.
    page = Screen()->ui->com_giftRedeem;
    // The client holds the old open state until the reply arrives. The short run after this wait
    // gives the screen time to follow the new records.
    ASSERT_TRUE(Wait([this] { return !Records()->switch_open; }));
    RunUntil([] { return false; }, 0.5, 1.0 / 45, 2s);
    EXPECT_EQ(page->cont_paypal->SelectedIndex(), page->play);
}

INSTANTIATE_TEST_SUITE_P(Switch, RedeemByFriendsAgainstServerTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

}  // namespace
