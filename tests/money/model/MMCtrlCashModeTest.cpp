// The money controller's timed cash mode, its video phase, the e-wallet order clocks and the one
// cash-out at a time, in the started game with every request recorded instead of sent.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "data/tables/money/PpCardConstVOStatic.h"
#include "data/tables/money/PpCardVOModel.h"
#include "money/MoneyFixture.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "native/Channel.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/session/LoginModel.h"
#include "support/RecordingChannel.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::MMCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::OtherRedeemData;
using ProjectApp::Data::PaypalRedeemData;

constexpr int32_t Day = 86400;

// A bridge that also keeps the toasts.
class ToastChannel : public BrixelTest::RecordingChannel {
  public:
    ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
        : RecordingChannel(sent), m_toasts(toasts) {}
    void toast(std::string_view text) override { m_toasts.push_back(std::string(text)); }

  private:
    std::vector<std::string>& m_toasts;
};

constexpr std::string_view SixRows = R"([
  {"id":1,"type":0,"reward":1,"propUseCount":10,"proccessingCount":3,"pendingCount":4},
  {"id":2,"type":1,"reward":5,"propUseCount":20,"proccessingCount":5,"pendingCount":6},
  {"id":3,"type":0,"reward":10,"propUseCount":30,"proccessingCount":7,"pendingCount":8},
  {"id":4,"type":0,"reward":20,"propUseCount":40,"proccessingCount":9,"pendingCount":10},
  {"id":5,"type":1,"reward":50,"propUseCount":50,"proccessingCount":11,"pendingCount":12},
  {"id":6,"type":0,"reward":100,"propUseCount":60,"proccessingCount":13,"pendingCount":14}])";

class MMCtrlCashModeTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<ToastChannel>(statistics, toasts));
        ctrl = MMCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime = 2;
        ProjectApp::Data::PpCardConstVOStatic::paypalStateByProcessing = 4;
        ProjectApp::Data::PpCardConstVOStatic::paypalStateByPending = 5;
        for (uint32_t id : {UICtrlMsg::PaypalStateRefresh, UICtrlMsg::PaypalinputEmailUI_Open,
                            UICtrlMsg::PaypalTips, UICtrlMsg::EmailDescUI_Open}) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            screens.push_back(id);
                            if (const bool* flag = std::any_cast<bool>(&payload)) {
                                flags.push_back(*flag);
                            }
                        }));
        }
        QuorelCore::CtrlDispatcher::Instance()->AddListener(
            CtrlMsg::Module_UpdatePPK, QuorelCore::CtrlDispatcher::ListenerType::FromFunction(
                                           [this](const std::any&) { ++ppk; }));
        statistics.clear();
        Sent().clear();
    }

    std::vector<PaypalRedeemData>& Orders() {
        return *prefs->Get(PreferencesField::paypalRedeemDataList);
    }
    std::vector<OtherRedeemData>& Payouts() {
        return *prefs->Get(PreferencesField::otherRedeemDataList);
    }
    static PaypalRedeemData Order(int32_t id, int32_t state, int32_t time, int32_t videos,
                                  int32_t needed) {
        PaypalRedeemData order;
        order.id = id;
        order.iconType = state == MMCtrl::StateNone ? 0 : 1;
        order.finishTask = state;
        order.time = time;
        order.processing_videoCount = videos;
        order.pending_videoCount = videos;
        order.processing_vedioCountByVo = needed;
        order.pending_vedioCountByVo = needed;
        return order;
    }
    // Enrolled with the period over, a balance and, when given, a bound number.
    void PeriodOver(const std::string& number) {
        prefs->Set(PreferencesField::isOpenThisModel, 1);
        prefs->Set(PreferencesField::newTime, 2 * Day);
        prefs->Set(PreferencesField::paypalEmail, number);
        prefs->Set(PreferencesField::isInputEmail, !number.empty());
        SetBalance(3.5f);
    }
    static void Reply(std::string_view err) {
        const std::string json = std::string(R"({"type":"S2C_redeem_spec_coin","err":")") +
                                 std::string(err) + R"(","data":null})";
        auto message = std::make_shared<ProjectApp::Protocol::S2C_redeem_spec_coin>(
            QuorelCore::SerializeUtil::ToObject<ProjectApp::Protocol::S2C_redeem_spec_coin>(json));
        message->json = json;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(message);
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    // The toast of a refused cash-out, in the language in force.
    static std::string FailureText() {
        return ProjectApp::LanguageCtrl::Instance()->Get("For failure");
    }
    static std::vector<QuorelCore::Json> CashOuts() { return SentOf("C2S_redeem_spec_coin"); }
    int Count(uint32_t id) const {
        return static_cast<int>(std::count(screens.begin(), screens.end(), id));
    }
    bool Reported(std::string_view event) const {
        return std::find(statistics.begin(), statistics.end(), event) != statistics.end();
    }

    MMCtrl* ctrl = nullptr;
    std::vector<std::string> toasts;
    std::vector<uint32_t> screens;
    std::vector<bool> flags;
    int ppk = 0;
};

TEST_F(MMCtrlCashModeTest, OrderClocksChangeStateOneTickAfterTheirLengthByTheVideosWatched) {
    struct Case {
        int32_t state;
        int32_t time;
        int32_t videos;
        int32_t needed;
        int32_t stateAfterFirst;
        int32_t stateAfterSecond;
        int32_t timeAfterSecond;
        std::vector<std::string> events;
    };
    const int32_t processing = 4 * Day;
    const int32_t pending = 5 * Day;
    const Case cases[] = {
        {0, processing - 1, 2, 3, 0, 3, 0, {"Failure_reach"}},
        {0, processing - 1, 3, 3, 0, 1, 0, {"processing_complete", "pending_reach"}},
        {1, pending - 1, 3, 4, 1, 3, 0, {"Failure_reach"}},
        {1, pending - 1, 4, 4, 1, 2, 0, {"pending_complete", "sending_reach"}},
        {0, 100, 0, 3, 0, 0, 102, {}},
        // A failed order's clock runs to the Pending length and stops there.
        {3, pending - 1, 0, 3, 3, 3, pending, {}},
        // Sending and unplaced orders keep still.
        {2, 7, 0, 3, 2, 2, 7, {}},
        {-1, 0, 0, 3, -1, -1, 0, {}},
    };
    for (const Case& c : cases) {
        Orders() = {Order(1, c.state, c.time, c.videos, c.needed)};
        statistics.clear();
        ppk = 0;
        MMCtrl::UpdatePaypalTimerDate(0);
        EXPECT_EQ(Orders()[0].finishTask, c.stateAfterFirst) << "state " << c.state;
        MMCtrl::UpdatePaypalTimerDate(0);
        EXPECT_EQ(Orders()[0].finishTask, c.stateAfterSecond) << "state " << c.state;
        EXPECT_EQ(Orders()[0].time, c.timeAfterSecond) << "state " << c.state;
        EXPECT_EQ(statistics, c.events) << "state " << c.state;
        EXPECT_EQ(ppk, c.events.empty() ? 0 : 1) << "state " << c.state;
    }
}

TEST_F(MMCtrlCashModeTest, OfflineSecondsAreClampedToTheStateAndTheSurplusIsLost) {
    struct Case {
        int32_t state;
        int32_t time;
        int64_t offline;
        int32_t expectedState;
        int32_t expectedTime;
        std::string expectedText;
    };
    const Case cases[] = {
        // Clamped to the 4 days, the state's end is found at once and the rest is lost; the text
        // is the old state's until the next tick.
        {0, 0, 10LL * Day, 1, 0, ""},
        {0, 0, 3600, 0, 3600, "95:00:00"},  // 4 days less an hour, in total hours
        {1, 10, -500, 1, 0, "120:00:00"},   // a negative span counts nothing back below 0
        {3, 0, 10LL * Day, 3, 5 * Day, "00:00:00"},
    };
    for (const Case& c : cases) {
        Orders() = {Order(1, c.state, c.time, 5, 3)};
        MMCtrl::UpdatePaypalTimerDate(c.offline);
        EXPECT_EQ(Orders()[0].finishTask, c.expectedState) << c.offline;
        EXPECT_EQ(Orders()[0].time, c.expectedTime) << c.offline;
        EXPECT_EQ(Orders()[0].timeText, c.expectedText) << c.offline;
    }
    MMCtrl::UpdatePaypalTimerDate(0);
    EXPECT_EQ(Orders()[0].time, 5 * Day) << "a failed order's clock stays at the Pending length";
}

TEST_F(MMCtrlCashModeTest, TheSyncAppendsMissingRowsAndUpdatesOnlyUnplacedOrders) {
    BrixelTest::LoadRows(*ProjectApp::Data::PpCardVOModel::Instance(), SixRows);
    const auto& rows = ProjectApp::Data::PpCardVOModel::Instance()->GetVOList();
    // Empty list: one unplaced order per row.
    Orders().clear();
    MMCtrl::UpdateServerDate();
    MMCtrl::InitRedeemNew();
    ASSERT_EQ(Orders().size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Orders()[i].id, rows[i].id);
        EXPECT_EQ(Orders()[i].finishTask, -1);
        EXPECT_EQ(Orders()[i].reward, static_cast<float>(rows[i].reward));
        EXPECT_EQ(Orders()[i].pending_vedioCountByVo, rows[i].pendingCount);
    }
    // Five saved, one placed at an older amount, one unplaced with an old reward, one extra past
    // a shorter table later.
    std::vector<PaypalRedeemData> saved(Orders().begin(), Orders().begin() + 5);
    saved[1].reward = 99.0f;
    saved[1].email = "0811";
    saved[2] = Order(3, 0, 500, 2, 1);
    saved[2].reward = 7.0f;
    Orders() = saved;
    MMCtrl::UpdateServerDate();
    MMCtrl::InitRedeemNew();
    ASSERT_EQ(Orders().size(), 6u);
    EXPECT_EQ(Orders()[5].id, 6);
    EXPECT_EQ(Orders()[1].reward, 5.0f) << "an unplaced order follows its row";
    EXPECT_EQ(Orders()[1].email, "0811");
    EXPECT_EQ(Orders()[2].reward, 7.0f) << "a placed order keeps its amount";
    EXPECT_EQ(Orders()[2].time, 500);
    EXPECT_EQ(Orders()[2].finishTask, 0);

    BrixelTest::LoadRows(*ProjectApp::Data::PpCardVOModel::Instance(),
                         R"([{"id":1,"type":0,"reward":2,"propUseCount":1}])");
    MMCtrl::UpdateServerDate();
    MMCtrl::InitRedeemNew();
    ASSERT_EQ(Orders().size(), 6u) << "orders past a shortened table stay";
    EXPECT_EQ(Orders()[0].reward, 2.0f);
}

TEST_F(MMCtrlCashModeTest, TheTickRunsOneCaseByTheModeState) {
    struct Case {
        int32_t enrolled;
        int32_t newTime;
        bool getPaypal;
        bool finished;
        int32_t newTimeAfter;
        int32_t varietyAfter;
        int32_t orderTimeAfter;
    };
    const Case cases[] = {
        {1, 10, false, false, 11, 0, 0},            // A: the timed period
        {1, 2 * Day, true, false, 2 * Day, 1, 0},   // B: the video phase
        {1, 2 * Day, false, false, 2 * Day, 0, 0},  // B: payout due, nothing moves
        {1, 2 * Day, true, true, 2 * Day, 0, 1},    // C: done
        {0, 0, false, false, 0, 0, 1},              // C: never enrolled
        {2, 0, false, false, 0, 0, 0},              // switched off: nothing
    };
    for (const Case& c : cases) {
        prefs->Set(PreferencesField::isOpenThisModel, c.enrolled);
        prefs->Set(PreferencesField::newTime, c.newTime);
        prefs->Set(PreferencesField::isGetPaypal, c.getPaypal);
        prefs->Set(PreferencesField::finishTaskByVideo, c.finished);
        prefs->Set(PreferencesField::newVarietyTime, 0);
        ctrl->isTimeOver = false;
        info->basic().gifts_switch = false;  // the period's end would start the payout
        Orders() = {Order(1, 0, 0, 0, 3)};
        ctrl->OnTick();
        EXPECT_EQ(prefs->newTime(), c.newTimeAfter) << c.enrolled << " " << c.newTime;
        EXPECT_EQ(prefs->newVarietyTime(), c.varietyAfter) << c.enrolled << " " << c.newTime;
        EXPECT_EQ(Orders()[0].time, c.orderTimeAfter) << c.enrolled << " " << c.newTime;
    }
}

TEST_F(MMCtrlCashModeTest, TheTimedPayoutIsSentOnceAtThePeriodsEndAndRecordedOnItsSuccess) {
    PeriodOver("081234567890");
    prefs->Set(PreferencesField::newTime, 2 * Day - 1);
    ctrl->OnTick();
    ASSERT_EQ(CashOuts().size(), 1u);
    const QuorelCore::Json data = CashOuts()[0]["data"];
    EXPECT_FLOAT_EQ(data["amount"].get<float>(), 3.5f);
    EXPECT_EQ(data["item_id"], 0);
    EXPECT_EQ(data["mobile"], "081234567890");
    EXPECT_EQ(data["redeem_type"], "PP");
    EXPECT_EQ(data["country"], "US");
    EXPECT_EQ(Count(UICtrlMsg::PaypalStateRefresh), 1);
    EXPECT_TRUE(ctrl->isTimeOver);
    EXPECT_TRUE(Payouts().empty()) << "nothing is recorded before the server pays";
    EXPECT_EQ(prefs->newModelPaypalValue(), 0.0);

    ctrl->OnTick();
    ctrl->OnTick();
    EXPECT_EQ(prefs->newTime(), 2 * Day) << "the period's count stops";
    EXPECT_EQ(CashOuts().size(), 1u);

    SetBalance(0.0f);  // the server's push of the paid balance comes beside the reply
    Reply("");
    ASSERT_EQ(Payouts().size(), 1u);
    EXPECT_EQ(Payouts()[0].loginDay, 1);
    EXPECT_TRUE(Payouts()[0].isRedeem);
    EXPECT_FLOAT_EQ(Payouts()[0].reward, 3.5f);
    EXPECT_FALSE(Payouts()[0].redeemTime.empty());
    EXPECT_DOUBLE_EQ(prefs->newModelPaypalValue(), 3.5);
    EXPECT_TRUE(prefs->isGetPaypal());
    EXPECT_EQ(Count(UICtrlMsg::EmailDescUI_Open), 1);

    // A stray second success opens nothing, toasts nothing and records nothing.
    Reply("");
    EXPECT_EQ(Count(UICtrlMsg::EmailDescUI_Open), 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Payouts().size(), 1u);
}

TEST_F(MMCtrlCashModeTest, WithoutABoundNumberThePhoneScreenAsksAndNothingIsSent) {
    PeriodOver("");
    ctrl->Redeem();
    EXPECT_EQ(screens,
              (std::vector<uint32_t>{UICtrlMsg::PaypalStateRefresh,
                                     UICtrlMsg::PaypalinputEmailUI_Open, UICtrlMsg::PaypalTips}));
    EXPECT_EQ(flags, std::vector<bool>{true});
    EXPECT_TRUE(CashOuts().empty());
}

TEST_F(MMCtrlCashModeTest, WithTheGiftSwitchOffNothingIsPaidUntilAStartFindsItOn) {
    PeriodOver("0812");
    info->basic().gifts_switch = false;
    prefs->Set(PreferencesField::newTime, 2 * Day - 1);
    ctrl->OnTick();
    ctrl->Redeem();
    EXPECT_TRUE(CashOuts().empty());
    EXPECT_TRUE(screens.empty());
    info->basic().gifts_switch = true;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(CashOuts().size(), 1u);
}

TEST_F(MMCtrlCashModeTest, AnErrorReplyToastsAndTheNextStartSendsThePayoutAgain) {
    PeriodOver("0812");
    ctrl->Redeem();
    Reply("CASH-OUT REFUSED: the balance is empty");
    EXPECT_EQ(toasts, std::vector<std::string>{FailureText()});
    EXPECT_FALSE(prefs->isGetPaypal());
    EXPECT_TRUE(Payouts().empty());
    ctrl->isTimeOver = false;  // a new run
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(CashOuts().size(), 2u);
}

TEST_F(MMCtrlCashModeTest, OneCashOutWaitsAtATimeAndItsReplyIsItsOwn) {
    BrixelTest::LoadRows(*ProjectApp::Data::PpCardVOModel::Instance(), SixRows);
    Orders().clear();
    MMCtrl::InitRedeemNew();
    PeriodOver("0812");
    prefs->Set(PreferencesField::isOpenThisModel, 0);  // orders only
    // The order waits; the timed payout and a second order are held back.
    ASSERT_TRUE(ctrl->RedeemOrder(2, "0899"));
    EXPECT_EQ(ctrl->WaitingCashOut(), 2);
    EXPECT_FALSE(ctrl->RedeemPaypal());
    EXPECT_FALSE(ctrl->RedeemOrder(3, "0899"));
    ASSERT_EQ(CashOuts().size(), 1u);
    EXPECT_EQ(CashOuts()[0]["data"]["item_id"], 2);
    EXPECT_FLOAT_EQ(CashOuts()[0]["data"]["amount"].get<float>(), 5.0f);
    EXPECT_EQ(CashOuts()[0]["data"]["mobile"], "0899");
    EXPECT_EQ(Orders()[1].iconType, 0) << "unplaced until the server accepts";

    // Its success places the order and is not taken for the timed payout.
    Reply("");
    EXPECT_FALSE(ctrl->WaitingCashOut());
    EXPECT_EQ(Orders()[1].iconType, 1);
    EXPECT_EQ(Orders()[1].finishTask, MMCtrl::StateProcessing);
    EXPECT_EQ(Orders()[1].email, "0899");
    EXPECT_FALSE(Orders()[1].redeemTime.empty());
    EXPECT_FALSE(prefs->isGetPaypal());
    EXPECT_EQ(Count(UICtrlMsg::EmailDescUI_Open), 0);
    EXPECT_FALSE(ctrl->RedeemOrder(2, "0899")) << "a placed order is not sent again";

    // A refused order stays unplaced; a disconnect ends a wait with no reply.
    ASSERT_TRUE(ctrl->RedeemOrder(3, "0877"));
    Reply("CASH-OUT REFUSED: the balance does not cover it");
    EXPECT_EQ(Orders()[2].iconType, 0);
    EXPECT_EQ(Orders()[2].finishTask, -1);
    EXPECT_EQ(toasts, std::vector<std::string>{FailureText()});
    ASSERT_TRUE(ctrl->RedeemOrder(3, "0877"));
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::WebSocketServer_Disconnect);
    EXPECT_FALSE(ctrl->WaitingCashOut());
    EXPECT_TRUE(ctrl->RedeemPaypal());
    EXPECT_EQ(ctrl->WaitingCashOut(), MMCtrl::TimedPayoutRoad);
}

TEST_F(MMCtrlCashModeTest, ThePayoutHistoryLineFollowsTheVideoPhaseAndTheLoginDays) {
    struct Case {
        bool phaseOver;
        int32_t videos;
        int32_t loginDay;
        const char* state;
    };
    ProjectApp::Data::MMPaypalConstVOStatic::taskVideoCount = 800;
    const Case cases[] = {
        {false, 0, 9, "Processing"},  // short of videos, but the phase still runs
        {true, 799, 1, "Failure"},   {true, 800, 1, "Processing"}, {true, 800, 3, "Processing"},
        {true, 800, 4, "Pending"},   {true, 900, 4, "Pending"},    {true, 800, 5, "Sending"},
    };
    for (const Case& c : cases) {
        prefs->Set(PreferencesField::finishTaskByVideo, c.phaseOver);
        prefs->Set(PreferencesField::videoVariety, c.videos);
        EXPECT_EQ(MMCtrl::PayoutHistoryState(OtherRedeemData{true, c.loginDay, 1.0f, "x"}), c.state)
            << c.phaseOver << " " << c.videos << " " << c.loginDay;
    }
}

TEST_F(MMCtrlCashModeTest, TheVideoPhaseEndsAtItsLengthAndSendsAtOnceOnlyThen) {
    ProjectApp::Data::MMPaypalConstVOStatic::paypalRedeemTime = 8;
    prefs->Set(PreferencesField::isOpenThisModel, 1);
    prefs->Set(PreferencesField::newTime, 2 * Day);
    prefs->Set(PreferencesField::isGetPaypal, true);
    prefs->Set(PreferencesField::newVarietyTime, 8 * Day - 2);
    Sent().clear();
    ctrl->OnTick();
    EXPECT_FALSE(prefs->finishTaskByVideo());
    EXPECT_TRUE(SentOf("C2S_preferences").empty()) << "a tick only queues the save";
    ctrl->OnTick();
    EXPECT_TRUE(prefs->finishTaskByVideo());
    EXPECT_EQ(SentOf("C2S_preferences").size(), 1u);
    EXPECT_TRUE(Reported(MMCtrl::VideoPhaseCompleteEvent));
}

TEST_F(MMCtrlCashModeTest, OfflineCatchUpRunsEveryClockButNotForANewPlayer) {
    prefs->Set(PreferencesField::isOpenThisModel, 1);
    prefs->Set(PreferencesField::newTime, 100);
    prefs->Set(PreferencesField::isGetPaypal, true);
    Orders() = {Order(1, 0, 0, 0, 3)};
    auto* login = dynamic_cast<ProjectApp::LoginModel*>(
        QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    ASSERT_NE(login, nullptr);
    login->isNewUser = true;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OfflineTime_Inform,
                                                     std::any(int64_t{600}));
    EXPECT_EQ(prefs->newTime(), 100);
    login->isNewUser = false;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OfflineTime_Inform,
                                                     std::any(int64_t{600}));
    EXPECT_EQ(prefs->newTime(), 701);
    EXPECT_EQ(prefs->newVarietyTime(), 601);
    EXPECT_EQ(Orders()[0].time, 600);
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OfflineTime_Inform);
    EXPECT_EQ(prefs->newTime(), 701) << "nothing without a payload";
}

TEST_F(MMCtrlCashModeTest, AServerNewDayCountsThePayoutsLoginDayAndClearsTheDailyOpening) {
    prefs->Set(PreferencesField::isOpenModel, true);
    Payouts() = {OtherRedeemData{true, 1, 2.0f, "t"}};
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::ServerNewDays);
    EXPECT_FALSE(prefs->isOpenModel());
    EXPECT_EQ(Payouts()[0].loginDay, 2);
}

TEST_F(MMCtrlCashModeTest, ANewPlayersStartEnrolsByTheDesignConstantAndSendsAtOnce) {
    auto* login = dynamic_cast<ProjectApp::LoginModel*>(
        QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
    ASSERT_NE(login, nullptr);
    for (int32_t constant : {1, 0}) {
        ProjectApp::Data::MMPaypalConstVOStatic::IsOpenThisModel = constant;
        prefs->Set(PreferencesField::isOpenThisModel, 7);
        login->isNewUser = true;
        Sent().clear();
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
        EXPECT_EQ(prefs->isOpenThisModel(), constant);
        EXPECT_FALSE(SentOf("C2S_preferences").empty()) << constant;
    }
    login->isNewUser = false;
    prefs->Set(PreferencesField::isOpenThisModel, 7);
    ProjectApp::Data::MMPaypalConstVOStatic::IsOpenThisModel = 1;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
    EXPECT_EQ(prefs->isOpenThisModel(), 7) << "a returning player keeps the stored value";
}

}  // namespace
