/*
 * Checks what the cash engine sends and counts when it pays an amount given by the caller. The
 * fixture runs the engine without the rest of the game: it gives it empty preferences and three
 * constant rows, and catches the written requests in Sent(). Init and Dispose frame the engine's
 * life, and Instance() follows them. The tests pay through SpecifiedFetchReward or SavePPSpecCoin
 * and then read the recorded JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "data/TableRows.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOModel.h"
#include "money/cash/GpCardCtrl.h"
#include "net/protocol/RequestSender.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::GpCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

// Shared by the tests and the static hook, so it must be emptied before a new count.
std::vector<QuorelCore::Json>& Sent() {
    static std::vector<QuorelCore::Json> sent;
    return sent;
}

// Keeps the cash messages and lets other types pass unrecorded. It reports success for both, so
// the engine goes on as if they were sent.
bool Record(std::string_view type, const QuorelCore::RequestSender::WriteJson& writeJson) {
    if (type == "C2S_update_spec_coin") {
        Sent().push_back(QuorelCore::SerializeUtil::Parse(writeJson()));
    }
    return true;
}

// The cash engine's payment of a fixed amount, justified by the third MMGpCardConst row.
class GpCardCtrlFixedAmountTest : public BrixelTest::EngineSingletonFixture {
  protected:
    GpCardCtrlFixedAmountTest() {
        // Fresh preferences keep the reward counts of one test out of the next.
        PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        // The row used for justification has id 3 but position 2, and the position is what appears
        // in `conf_pos` and in the default `from`.
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCardConstVOModel::Instance(), R"([
          {"id":1,"key":"maxReward","staticKey":"maxReward","staticValue":300},
          {"id":2,"key":"dayLimitRewardCount","staticKey":"dayLimitRewardCount","staticValue":200},
          {"id":3,"key":"rewardRange","staticKey":"rewardRange","staticValue":[0.01,5]}])");
        Sent().clear();
        QuorelCore::RequestSender::SendWritten = &Record;
        ctrl.Init();
    }
    // The engine is disposed before the hook is removed, so a request sent during disposal would
    // still have somewhere to go.
    ~GpCardCtrlFixedAmountTest() override {
        ctrl.Dispose();
        QuorelCore::RequestSender::SendWritten = nullptr;
    }

    GpCardCtrl ctrl;
};

// No user info has come, so the gift switch reads off: every amount leaves all the same, and
// a positive one that is not a flight's counts as one of the day's cash rewards.
TEST_F(GpCardCtrlFixedAmountTest, WithoutUserInfoEveryAmountIsSentAllTheSame) {
    struct Case {
        float amount;
        const char* from;
        bool flight;
        std::string expectedFrom;
        bool sent;
    };
    // An empty `from` becomes table, position and column joined by underscores, while a given one
    // is lower-cased, as SPIN becomes spin. The sign and the flight flag change neither that nor
    // the sending.
    const std::vector<Case> cases = {
        {0.5f, "", false, "MMGpCardConst_2_staticValue", true},
        {0.25f, "SPIN", false, "spin", true},
        {0.3f, "", true, "MMGpCardConst_2_staticValue", true},
        {-1.25f, "", false, "MMGpCardConst_2_staticValue", true},
        {-0.5f, "TimerPayout", false, "timerpayout", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount));
        Sent().clear();
        PreferencesMgr& prefs = *PreferencesMgr::Instance();
        // The counts add up over the cases, so they are read before the payment and compared by
        // their growth.
        const int today = prefs.gpCardTodayRewardCount();
        const int total = prefs.gpCardRewardCount();
        ctrl.SpecifiedFetchReward(c.amount, c.from, c.flight);
        // Of the five cases, 0.5 and 0.25 count. The flight of 0.3 and the two negative amounts
        // leave both counts as they were.
        const int counted = c.amount > 0 && !c.flight ? 1 : 0;
        EXPECT_EQ(prefs.gpCardTodayRewardCount(), today + counted);
        EXPECT_EQ(prefs.gpCardRewardCount(), total + counted);
        ASSERT_EQ(Sent().size(), c.sent ? 1u : 0u);
        if (!c.sent) {
            continue;
        }
        const auto& data = Sent()[0]["data"];
        EXPECT_FLOAT_EQ(data["change"].get<float>(), c.amount);
        EXPECT_EQ(data["from"].get<std::string>(), c.expectedFrom);
        // The position stays the same even when the caller names its own `from`, so the amount can
        // still be traced to its row.
        EXPECT_EQ(data["conf_pos"].dump(), R"(["MMGpCardConst",2,"staticValue"])");
        EXPECT_EQ(data["type"].get<std::string>(), "PP");
        EXPECT_TRUE(data["detail"].is_null());
    }
}

TEST_F(GpCardCtrlFixedAmountTest, TheDetailIsLowerCasedAndTheFromKeepsItsPosition) {
    const auto* row = ProjectApp::Data::MMGpCardConstVOModel::Instance()->GetVO("rewardRange");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(GpCardCtrl::SavePPSpecCoin(0.4f, *row, "staticValue", "", "Day3_SIGN"));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]["data"]["detail"].get<std::string>(), "day3_sign");
    EXPECT_EQ(Sent()[0]["data"]["from"].get<std::string>(), "MMGpCardConst_2_staticValue");
    // Without a sender the payment cannot leave, and the false result is how the caller learns of
    // it.
    QuorelCore::RequestSender::SendWritten = nullptr;
    EXPECT_FALSE(GpCardCtrl::SavePPSpecCoin(0.4f, *row, "staticValue", "", ""));
}

TEST_F(GpCardCtrlFixedAmountTest, TheEngineIsReachableOnlyWhileItLives) {
    EXPECT_EQ(GpCardCtrl::Instance(), &ctrl);
    ctrl.Dispose();
    EXPECT_EQ(GpCardCtrl::Instance(), nullptr);
    // The fixture's destructor disposes the engine again, so it is brought back to life first.
    ctrl.Init();
}

}  // namespace
