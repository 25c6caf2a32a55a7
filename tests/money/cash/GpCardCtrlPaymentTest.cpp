/*
 * Drives the cash engine's fixed-amount request and checks what leaves the client and what changes
 * beside it. Each test acts on the engine that the base fixture supplies, then looks at the
 * recorded messages, the reward counters in the preferences, the statistics and the log. The
 * fixture's own listener counts the screen message on the UI dispatcher. Most expectations are
 * differences from values read before the call, so what the start-up left behind does not matter.
 * No answer comes back for a recorded request, so the balance stays put.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "money/MoneyFixture.h"
#include "money/cash/GpCardCtrl.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::GpCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;

// The game past its login, with every request the cash engine sends recorded instead of sent.
class GpCardCtrlPayTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        // The listener captures this, so it must not stay on the dispatcher singleton after the
        // fixture is gone. It is kept in a member so that TearDown can hand over the same object
        // for removal.
        QuorelCore::UICtrlDispatcher::Instance()->AddListener(
            ProjectApp::UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount, countListener);
    }
    void TearDown() override {
        QuorelCore::UICtrlDispatcher::Instance()->RemoveListener(
            ProjectApp::UICtrlMsg::UpdateUI_GiftCardUpdateFetchCount, countListener);
        MoneyFixture::TearDown();
    }
    // Matches the whole name and counts from the beginning of the test, so a caller that wants
    // only its own events subtracts an earlier count.
    int StatisticCount(const std::string& name) const {
        return static_cast<int>(std::count(statistics.begin(), statistics.end(), name));
    }
    // Counts log texts, not occurrences: a text holding the warning twice still adds one. The log
    // is not cleared between calls, so compare with an earlier result.
    int WarningCount() {
        int n = 0;
        for (const std::string& text : Log().Texts()) {
            n += text.find(GpCardCtrl::OutOfRewardWarning) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    int fetchCountUpdates = 0;
    QuorelCore::UICtrlDispatcher::ListenerType countListener =
        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
            [this](const std::any&) { ++fetchCountUpdates; });
};

// One payment and its outcome: counted tells whether the two reward counters and the success
// statistic go up by one, and expectedFrom is the source as it stands in the message.
struct PaymentCase {
    const char* name;
    float amount;
    const char* from;
    bool isFlyPayple;
    bool counted;
    const char* expectedFrom;
};

class GpCardCtrlPaymentTest : public GpCardCtrlPayTest,
                              public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(GpCardCtrlPaymentTest, SendsOneRequestAndCountsOnlyARewardThatIsNotAFlight) {
    const PaymentCase& c = GetParam();
    const int32_t today = prefs->gpCardTodayRewardCount();
    const int32_t total = prefs->gpCardRewardCount();
    const int successBefore = StatisticCount("PayPal_reward_success");
    const double balance = GpCardCtrl::CurReward();

    // The request is recorded during this call, so the checks can follow at once without running
    // any frames.
    engine->SpecifiedFetchReward(c.amount, c.from, c.isFlyPayple);

    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].type, "C2S_update_spec_coin");
    const QuorelCore::Json& data = Sent()[0].json.at("data");
    EXPECT_FLOAT_EQ(data.at("change").get<float>(), c.amount);
    // "rewardRange" is the third row of the constants table.
    EXPECT_EQ(data.at("conf_pos"),
              QuorelCore::Json::parse(R"(["MMGpCardConst", 2, "staticValue"])"));
    // An empty source is replaced by the table name, row and field joined with underscores, while
    // a given one goes out in lower case: "PassReward" arrives as "passreward".
    EXPECT_EQ(data.at("from").get<std::string>(), c.expectedFrom);
    // The screen message does not depend on counting; the payout, the flight and the zero amount
    // raise it too.
    EXPECT_EQ(fetchCountUpdates, 1);
    const int32_t step = c.counted ? 1 : 0;
    // The day's counter, the lifetime counter and the statistic must move together, by one or not
    // at all.
    EXPECT_EQ(prefs->gpCardTodayRewardCount(), today + step);
    EXPECT_EQ(prefs->gpCardRewardCount(), total + step);
    EXPECT_EQ(StatisticCount("PayPal_reward_success") - successBefore, step);
    EXPECT_DOUBLE_EQ(GpCardCtrl::CurReward(), balance)
        << "only the server's answer moves the balance";
}

// Only a positive amount that is not a flight counts: 0.25 does, 0.01 as a flight does not, and
// neither do -1.25 and 0.
INSTANTIATE_TEST_SUITE_P(
    Payments, GpCardCtrlPaymentTest,
    ::testing::Values(
        PaymentCase{"Reward", 0.25f, "", false, true, "MMGpCardConst_2_staticValue"},
        PaymentCase{"CoinFlightCash", 0.01f, "", true, false, "MMGpCardConst_2_staticValue"},
        PaymentCase{"NamedSource", 0.5f, "PassReward", false, true, "passreward"},
        PaymentCase{"Payout", -1.25f, "", false, false, "MMGpCardConst_2_staticValue"},
        PaymentCase{"Zero", 0.0f, "", false, false, "MMGpCardConst_2_staticValue"}),
    [](const ::testing::TestParamInfo<PaymentCase>& info) { return info.param.name; });

// A fixed amount whose room the client does not see is sent all the same, with the warning:
// its callers have already shown it, and the server decides.
TEST_F(GpCardCtrlPayTest, AFixedAmountOutOfTheClientsRoomGoesAheadWithTheWarning) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        float amount;
    };
    // The amounts are worked out here, before any arrange step runs. The third takes exactly the
    // room left, so a maximum of 300 and a balance of 1 would give 299, and reaching the maximum
    // already brings the warning.
    const std::vector<Case> cases = {
        {"gift switch off", [this] { info->basic().gifts_switch = false; }, 0.1f},
        {"day's limit reached",
         [this] {
             prefs->Set(PreferencesField::gpCardTodayRewardCount,
                        ProjectApp::Data::MMGpCardConstVOStatic::dayLimitRewardCount);
         },
         0.1f},
        {"reaches the maximum", [] {},
         ProjectApp::Data::MMGpCardConstVOStatic::maxReward -
             static_cast<float>(GpCardCtrl::CurReward())},
        {"timed payout with the switch off", [this] { info->basic().gifts_switch = false; },
         -1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Emptied for each case, because the size check below expects this case's request alone.
        Sent().clear();
        const int warnings = WarningCount();
        const int32_t today = prefs->gpCardTodayRewardCount();
        const int updates = fetchCountUpdates;
        engine->SpecifiedFetchReward(c.amount, "", false);
        EXPECT_EQ(WarningCount(), warnings + 1);
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_FLOAT_EQ(Sent()[0].json.at("data").at("change").get<float>(), c.amount);
        // The warning does not stop the counting: 0.1 still adds one to the day's counter, and the
        // payout of -1.25 adds nothing.
        EXPECT_EQ(prefs->gpCardTodayRewardCount(), today + (c.amount > 0 ? 1 : 0));
        EXPECT_EQ(fetchCountUpdates, updates + 1);
        // The first and last cases turn the switch off, so it is turned on again here and each
        // case starts with it on.
        info->basic().gifts_switch = true;
    }
}

TEST_F(GpCardCtrlPayTest, TheMoneyCanvasTestButtonsFixedRewardReachesTheCashEngine) {
    ASSERT_TRUE(QuorelCore::MmPageSeams::requestCashReward) << "filled by the start-up";
    // A zero balance leaves room below the maximum, which the check for no warning relies on.
    SetBalance(0);
    QuorelCore::MmPageSeams::requestCashReward(1);
    EXPECT_EQ(WarningCount(), 0);
    ASSERT_EQ(CashRequests().size(), 1u);
    EXPECT_EQ(CashRequests()[0].at("data").at("conf_pos"),
              QuorelCore::Json::parse(R"(["MMGpCardConst", 2, "staticValue"])"));
}

TEST_F(GpCardCtrlPayTest, ARefusedSendRaisesNoCounterAndTellsNoScreen) {
    // With no writer in place the send is refused, and the counters, the statistic and the screen
    // message must all wait for a send that succeeds.
    QuorelCore::RequestSender::SendWritten = nullptr;
    const int32_t today = prefs->gpCardTodayRewardCount();
    const int32_t total = prefs->gpCardRewardCount();
    engine->SpecifiedFetchReward(0.2f, "SPIN", false);
    EXPECT_EQ(prefs->gpCardTodayRewardCount(), today);
    EXPECT_EQ(prefs->gpCardRewardCount(), total);
    EXPECT_EQ(fetchCountUpdates, 0);
    EXPECT_EQ(StatisticCount("PayPal_reward_success"), 0);
    // The warning ends with the source as the caller wrote it, so the log tells which payment was
    // lost.
    EXPECT_TRUE(Log().HasContaining(std::string(GpCardCtrl::NotSentWarning) + "SPIN"));
}

}  // namespace
