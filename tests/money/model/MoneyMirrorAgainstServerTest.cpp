// The money mirrors against the local game server in a process of its own: what the server pays
// reaches every copy of a balance, what it refuses changes none, and the gift switch it flips
// reaches the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "data/tables/rewards/PassCoin1VOModel.h"
#include "data/tables/rewards/PassNewCoin1VOModel.h"
#include "engine/app/LogConsole.h"
#include "money/cash/GpCardCtrl.h"
#include "money/model/MmGlobalCtrl.h"
#include "net/session/InfoModel.h"
#include "net/session/SessionFixture.h"

namespace {

using namespace std::chrono_literals;
using ProjectApp::CtrlMsg;
using ProjectApp::GpCardCtrl;
using ProjectApp::MmGlobalCtrl;
using ProjectApp::PreferencesMgr;
using ProjectApp::UICtrlMsg;
using QuorelCore::Payload;

// Runs the client's session against a live server process. SetUp brings the game to its start, and
// the tests then request payments or give the server commands. Answers come over the socket some
// frames later, so a test waits for a visible effect before it compares balances.
class MoneyMirrorAgainstServerTest : public BrixelTest::SessionFixture {
  protected:
    void SetUp() override {
        // Raised so that lines written early in a long run can still be found by HasLine.
        Engine::LogConsole::SetCaptureLimit(1'000'000);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on a running server and a started game.
        ASSERT_TRUE(server.Start());
        UseServer();
        // The listeners go in before Start, because the switch is sent once at game start and the
        // gift switch test expects to have heard it.
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::UpdateUI_GiftSwitch,
            QuorelCore::Listener<Payload>::FromFunction(
                [this](const Payload& p) { switchFlags.push_back(std::any_cast<bool>(p)); }));
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::Module_GiftSwitchChange,
            QuorelCore::Listener<Payload>::FromFunction([this](const Payload&) { ++changes; }));
        Start(0.1);
        ASSERT_TRUE(RunUntil(
            [this] {
                return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
            },
            600, 1.0 / 45, 40s));
        // Fetched after the game start, when the controller exists and the user info has arrived.
        global = MmGlobalCtrl::instance();
        ASSERT_NE(global, nullptr);
        ASSERT_NE(global->basic(), nullptr);
    }

    // Runs frames until the condition holds and returns false if it runs out of time, so callers
    // assert on the result.
    template <class Condition>
    bool Wait(Condition done) {
        return RunUntil(done, 60, 1.0 / 45, 20s);
    }
    // A few seconds of frames with the sockets live, for anything still to come.
    void Settle() {
        RunUntil([] { return false; }, 2, 1.0 / 45, 4s);
    }
    static const QuorelCore::Data::BaseVO& FixedCashRow() {
        return *ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
    }
    // Every copy of the coins and the cash the client keeps.
    struct Mirrors {
        int32_t prefsCredit;
        int32_t globalCredit;
        double cash;
        // Compares the three fields exactly, the cash included. That suits a balance that must not
        // have moved; a paid amount is compared with a tolerance instead.
        bool operator==(const Mirrors&) const = default;
    };
    // Reads the three copies through their separate owners, so one that missed an update shows up
    // as a difference.
    Mirrors Now() const {
        return {PreferencesMgr::Instance()->credit, global->credit(), GpCardCtrl::CurReward()};
    }

    MmGlobalCtrl* global = nullptr;
    std::vector<bool> switchFlags;
    int changes = 0;
};

TEST_F(MoneyMirrorAgainstServerTest, APassRewardIsPaidAndEveryMirrorTakesTheServersBalance) {
    const Mirrors before = Now();
    EXPECT_EQ(before.prefsCredit, before.globalCredit);
    // The level chest's coins (PassNewCoin1's first row: 100 to 200).
    const auto& row = *ProjectApp::Data::PassNewCoin1VOModel::Instance()->GetVOByIndex(0);
    // 110 lies within the row's range of 100 to 200, so the server accepts it.
    PreferencesMgr::Instance()->SaveCredit(110, row, "reward");
    ASSERT_TRUE(Wait([&] { return Now().globalCredit == before.globalCredit + 110; }));
    // No frames are run after the wait, so the preferences must have the new balance by the time
    // the user info has it.
    EXPECT_EQ(Now().prefsCredit, before.prefsCredit + 110);
    EXPECT_TRUE(Engine::LogConsole::HasLine("[On_S2C_update_credit] " +
                                            std::to_string(before.globalCredit + 110)));

    GpCardCtrl::SavePPSpecCoin(0.5f, FixedCashRow(), "staticValue", "SPIN", {});
    ASSERT_TRUE(Wait([&] { return Now().cash > before.cash; }));
    EXPECT_NEAR(Now().cash, before.cash + 0.5, 1e-6);
    // Neither payment may have been refused along the way.
    EXPECT_EQ(ServerLines("Refused"), 0u);
}

TEST_F(MoneyMirrorAgainstServerTest, ARefusedChangeLeavesEveryMirrorAsItWas) {
    const Mirrors before = Now();
    const auto& row = *ProjectApp::Data::PassCoin1VOModel::Instance()->GetVOByIndex(0);
    PreferencesMgr::Instance()->SaveCredit(999, row, "reward");
    // A refusal changes nothing on the client, so the server's own log line is the sign that the
    // request was handled.
    ASSERT_TRUE(Wait([this] { return ServerLines("Refused update_credit 999") == 1; }));
    // A cash amount outside the fixed cell, and a cash payment justified by a coin table.
    GpCardCtrl::SavePPSpecCoin(50.0f, FixedCashRow(), "staticValue", {}, {});
    GpCardCtrl::SavePPSpecCoin(110.0f, row, "reward", {}, {});
    ASSERT_TRUE(Wait([this] { return ServerLines("Refused update_spec_coin") == 2; }));
    // Both refusals are logged by now; the extra frames give a late and wrong balance change time
    // to arrive before the comparison.
    Settle();
    EXPECT_EQ(Now(), before);
}

TEST_F(MoneyMirrorAgainstServerTest, TheServersGiftSwitchReachesThePagesAndStopsCash) {
    ASSERT_TRUE(global->giftSwitch());
    ASSERT_FALSE(switchFlags.empty()) << "the game start sends the switch once";
    EXPECT_TRUE(switchFlags.back());
    // Taken after the start, so the flags sent so far do not count as part of the change below.
    const std::size_t sentBefore = switchFlags.size();

    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    // The command's ok comes from the server process, while the new value still has to travel to
    // the client over the socket.
    ASSERT_TRUE(Wait([this] { return !global->giftSwitch(); }));
    EXPECT_EQ(changes, 1);
    // Exactly one more flag: a single change must not reach the pages twice.
    ASSERT_EQ(switchFlags.size(), sentBefore + 1);
    EXPECT_FALSE(switchFlags.back());

    // A push without the key leaves the switch; the same value again announces nothing.
    ASSERT_EQ(server.Command(R"(push {"type":"S2C_info","err":"","data":{"basic":{"IDP":5}}})"),
              "ok");
    // The IDP value serves as a marker: once it reads 5, the push has been processed.
    ASSERT_TRUE(Wait([this] { return global->idp() == 5.0; }));
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    // Repeating the same value has no effect to wait for, so frames are run for a while and the
    // change count must still be 1.
    Settle();
    EXPECT_FALSE(global->giftSwitch());
    EXPECT_EQ(changes, 1);

    const double cash = GpCardCtrl::CurReward();
    // The same 0.5 from the same row is paid while the switch is on, so the refusal here comes
    // from the switch and not from the amount.
    GpCardCtrl::SavePPSpecCoin(0.5f, FixedCashRow(), "staticValue", {}, {});
    ASSERT_TRUE(Wait(
        [this] { return ServerLines("Refused update_spec_coin: the gift switch is off") == 1; }));
    Settle();
    EXPECT_DOUBLE_EQ(GpCardCtrl::CurReward(), cash);
}

}  // namespace
