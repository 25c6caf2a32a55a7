/*
 * Tests how the cash engine finds its table and row, draws a reward, offers it and pays it, and
 * how it follows the server's balance and new day. The inputs are the balance in the player's
 * info, the stored preferences and the static limits, which SetUp gives known values and the tests
 * then change. Results are read from the return values, from the recorded requests and video
 * preloads, and from the values passed to listeners. The balance decides both the table and the
 * row in force, so most draws begin with SetBalance.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/PreferencesRecords.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/money/BaseMMGpcardVO.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "data/tables/money/MMPaypalConstVOStatic.h"
#include "data/tables/money/MMPaypalVOModel.h"
#include "engine/app/Random.h"
#include "money/MoneyFixture.h"
#include "money/cash/GpCardCtrl.h"
#include "net/protocol/RequestSender.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_update_spec_coin.h"
#include "net/session/InfoModel.h"
#include "shell/LogTool.h"
#include "support/RecordingChannel.h"
#include "util/json/SerializeUtil.h"

namespace {

using ProjectApp::GpCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::Data::AppCommonVOStatic;
using ProjectApp::Data::MMGpCardConstVOStatic;

// A bridge that also counts the reward-video preloads by placement.
class PreloadChannel : public BrixelTest::RecordingChannel {
  public:
    // Both lists stay with the caller and are held by reference, so they must outlive the channel.
    PreloadChannel(std::vector<std::string>& sent, std::vector<std::string>& preloads)
        : RecordingChannel(sent), m_preloads(preloads) {}
    void preLoadVideoAd(std::string_view placement) override {
        m_preloads.push_back(std::string(placement));
    }

  private:
    std::vector<std::string>& m_preloads;
};

// Four rows of levels 1, 3, 10 and 20 in both main tables, ranges that tell the rows apart.
constexpr std::string_view FourRows = R"([
  {"id":1,"level":1,"rewardRange":[0.1,0.2],"rewardAverage":0.15,"probability":100,"externalRate":0},
  {"id":2,"level":3,"rewardRange":[0.3,0.4],"rewardAverage":0.35,"probability":100,"externalRate":0},
  {"id":3,"level":10,"rewardRange":[0.5,0.6],"rewardAverage":0.55,"probability":100,"externalRate":0},
  {"id":4,"level":20,"rewardRange":[0.7,0.8],"rewardAverage":0.75,"probability":100,"externalRate":0}])";

// The game past its login with the gift switch on; the cash balance, the tables and the limits
// are set by each test.
class GpCardCtrlDrawTest : public BrixelTest::MoneyFixture {
  protected:
    // The limits are static and would carry over from one test to the next, so the ones that
    // matter here are written again for each test.
    void SetUp() override {
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<PreloadChannel>(statistics, preloads));
        MMGpCardConstVOStatic::maxReward = 300.0f;
        MMGpCardConstVOStatic::dayLimitRewardCount = 10;
        // This is the balance that parts the two main tables: up to and including 50 the second is
        // in force, above it the first.
        MMGpCardConstVOStatic::ppkConfigValue = 50;
        AppCommonVOStatic::gpGetFreeRewardByMax = 100.0f;
        prefs->Set(PreferencesField::isOpenThisModel, 0);
        prefs->Set(PreferencesField::gpcardGrade, 0);
        prefs->Set(PreferencesField::gpCardTodayRewardCount, 0);
        LoadMain(FourRows);
        // A fixed seed makes the random draws repeat from run to run, so the tolerances below give
        // a stable answer.
        Engine::Random::InitState(7);
    }
    // Fills both main tables with the same rows, so a test about rows need not care which of the
    // two its balance selects.
    static void LoadMain(std::string_view rows) {
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard1VOModel::Instance(), rows);
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard2VOModel::Instance(), rows);
    }
    // The row in force as its position in its table; -1 for none.
    static int RowIndex() {
        // The position counts from zero, so the row with id 3 has index 2.
        const GpCardCtrl::Row* row = GpCardCtrl::CurLevelConfData();
        return row != nullptr ? row->index : -1;
    }
    // Feeds a server message through the same dispatcher the game listens to, from JSON text to
    // the listeners.
    template <class Message>
    static void Deliver(const std::string& json) {
        auto message =
            std::make_shared<Message>(QuorelCore::SerializeUtil::ToObject<Message>(json));
        // The raw text is set beside the parsed members, so a listener can get at both.
        message->json = json;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(message);
        // Dispatch is followed by handling the batch here, so that the effects are there to check
        // when Deliver returns.
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }

    // Placements of the preloaded videos in the order of the calls, filled by PreloadChannel.
    std::vector<std::string> preloads;
};

TEST_F(GpCardCtrlDrawTest, TheTableInForceFollowsTheBalanceAndTheTimedCashMode) {
    // Two days are 2 * 86400 = 172800 seconds, which is why the cases below change tables between
    // 172799 and 172800.
    ProjectApp::Data::MMPaypalConstVOStatic::ActiveTime = 2;
    BrixelTest::LoadRows(*ProjectApp::Data::MMPaypalVOModel::Instance(), FourRows);
    struct Case {
        float balance;
        int32_t open;
        int32_t seconds;
        const char* table;
    };
    // The timed mode goes before the balance: 60 dollars would select MMGpCard1, but inside the
    // period the table is MMPaypal. With the mode closed, the seconds have no effect.
    const Case cases[] = {
        {50.0f, 0, 0, "MMGpCard2"},       // at the threshold
        {50.01f, 0, 0, "MMGpCard1"},      // just above it
        {0.0f, 0, 0, "MMGpCard2"},        //
        {60.0f, 1, 0, "MMPaypal"},        // inside the timed cash mode
        {60.0f, 1, 172799, "MMPaypal"},   // its last second
        {60.0f, 1, 172800, "MMGpCard1"},  // its end
        {10.0f, 0, 100, "MMGpCard2"},     // the mode does not apply to this player
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " " + std::to_string(c.seconds));
        SetBalance(c.balance);
        prefs->Set(PreferencesField::isOpenThisModel, c.open);
        prefs->Set(PreferencesField::newTime, c.seconds);
        const std::vector<const GpCardCtrl::Row*> rows = GpCardCtrl::GetVoList();
        ASSERT_EQ(rows.size(), 4u);
        // The tables hold the same rows, so the name of the owning table is what tells them apart.
        EXPECT_EQ(rows[0]->GetDataVOModel()->VOName(), c.table);
        EXPECT_FLOAT_EQ(rows[3]->level, 20.0f) << "file order";
    }
}

// The row in force is the first one whose level is not below the balance, and the grade then moves
// it down by that many rows, with the second row as the floor.
TEST_F(GpCardCtrlDrawTest, TheRowInForceStepsDownByTheGradeButNeverToTheFirstRow) {
    struct Case {
        float balance;
        int32_t grade;
        float freeByMax;
        int row;
    };
    // A balance of 5 lies above levels 1 and 3 and so takes level 10, index 2. Grade 1 lowers that
    // to 1, and grade 5 also stops at 1. Balances of 0.5 and 1 begin at index 0 and stay there.
    // When the balance has reached freeByMax, as 5 has with 5 or 4, the grade is ignored. A
    // balance of 25 is above the last level and finds no row.
    const Case cases[] = {
        {5.0f, 0, 100.0f, 2}, {5.0f, 1, 100.0f, 1}, {5.0f, 5, 100.0f, 1},
        {3.0f, 0, 100.0f, 1}, {0.5f, 5, 100.0f, 0}, {1.0f, 3, 100.0f, 0},
        {5.0f, 1, 5.0f, 2},   {5.0f, 1, 4.0f, 2},   {25.0f, 0, 100.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " grade " + std::to_string(c.grade) + " max " +
                     std::to_string(c.freeByMax));
        SetBalance(c.balance);
        prefs->Set(PreferencesField::gpcardGrade, c.grade);
        AppCommonVOStatic::gpGetFreeRewardByMax = c.freeByMax;
        EXPECT_EQ(RowIndex(), c.row);
    }
}

TEST_F(GpCardCtrlDrawTest, CentsRoundHalvesToTheEvenCent) {
    // Eighths such as 0.125 are exact in binary, so these are real ties: 12.5 cents go to 12, 37.5
    // to 38 and 62.5 to 62. The values 0.134 and 0.136 are no ties and go to the nearest cent.
    const std::pair<float, float> cases[] = {{0.125f, 0.12f},   {0.375f, 0.38f}, {0.625f, 0.62f},
                                             {-0.125f, -0.12f}, {0.134f, 0.13f}, {0.136f, 0.14f},
                                             {2.0f, 2.0f}};
    for (const auto& [dollars, cents] : cases) {
        EXPECT_FLOAT_EQ(GpCardCtrl::RoundToCents(dollars), cents) << dollars;
    }
}

// The average splits the range into [0.1, 0.2] and [0.2, 0.5], whose middles are 0.15 and 0.35.
// Drawing the lower part with a share of 0.75 gives 0.75 * 0.15 + 0.25 * 0.35 = 0.2, the average
// the row asks for.
TEST_F(GpCardCtrlDrawTest, TheDrawKeepsTheAverageAndChoosesTheLowerPartByItsShare) {
    LoadMain(R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],"rewardAverage":0.2,
                  "probability":100,"externalRate":0}])");
    SetBalance(1.0f);
    constexpr int Draws = 20000;
    double sum = 0;
    int lower = 0;
    for (int i = 0; i < Draws; ++i) {
        const float reward = GpCardCtrl::NextReward();
        // The draw is also kept in the static field, which is where FetchReward finds the amount
        // to pay.
        ASSERT_EQ(reward, GpCardCtrl::nextReward);
        ASSERT_GE(reward, 0.1f);
        ASSERT_LE(reward, 0.5f);
        ASSERT_FLOAT_EQ(reward * 100.0f, std::round(reward * 100.0f)) << "whole cents";
        sum += reward;
        // The limit lies between the cents 0.19 and 0.20, so float noise cannot move a reward
        // across it.
        lower += reward < 0.195f ? 1 : 0;
    }
    // The draws spread by about 0.1, so the mean of 20000 of them strays by about 0.0007, far
    // inside the tolerance.
    EXPECT_NEAR(sum / Draws, 0.2, 0.005);
    // 75 percent draw from [0.1, 0.2]; the cents that round to 0.20 are lost from the count.
    EXPECT_NEAR(static_cast<double>(lower) / Draws, 0.75 * 0.95, 0.02);
}

// With the average on the minimum there is no lower part to choose. The draw falls back to the
// whole range, whose mean is (0.1 + 0.5) / 2 = 0.3 and not the 0.1 of the row.
TEST_F(GpCardCtrlDrawTest, AnAverageAtTheMinimumDrawsFromTheWholeRange) {
    LoadMain(R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],"rewardAverage":0.1,
                  "probability":100,"externalRate":0}])");
    SetBalance(1.0f);
    double sum = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        sum += GpCardCtrl::NextReward();
    }
    EXPECT_NEAR(sum / Draws, 0.3, 0.005);
}

TEST_F(GpCardCtrlDrawTest, WithNoRowInForceNothingIsDrawnOfferedOrPaid) {
    // The log is switched on first, because the test reads two of its lines at the end.
    ProjectApp::LogTool::isOpen = true;
    // A leftover amount is planted so that the test can see the failed draw clear it. Otherwise
    // FetchReward could find an old reward to pay.
    GpCardCtrl::nextReward = 0.4f;
    // The highest level is 20, so 25 dollars leave no row in force.
    SetBalance(25.0f);
    EXPECT_EQ(GpCardCtrl::NextReward(), 0.0f);
    EXPECT_EQ(GpCardCtrl::nextReward, 0.0f);
    EXPECT_TRUE(GpCardCtrl::IsExceedReward());
    EXPECT_FALSE(GpCardCtrl::TodayIsCanFetchReward());
    EXPECT_FALSE(GpCardCtrl::IsCanRewardCard());
    EXPECT_FALSE(GpCardCtrl::IsGetRewardCard());
    engine->FetchReward();
    EXPECT_TRUE(CashRequests().empty());
    EXPECT_TRUE(Log().HasContaining("curLevelConf is null"));
    EXPECT_TRUE(Log().HasContaining("FetchReward config error"));
}

// Draws first and pays second, and expects the request to carry the drawn amount together with the
// table, row and column that allow it.
TEST_F(GpCardCtrlDrawTest, TheDrawnRewardIsPaidJustifiedByTheRowInForce) {
    SetBalance(5.0f);
    const float reward = GpCardCtrl::NextReward();
    // The lifetime count is not reset by SetUp, so the test compares it with its value before the
    // payment.
    const int32_t total = prefs->gpCardRewardCount();
    engine->FetchReward();
    const std::vector<QuorelCore::Json> sent = CashRequests();
    ASSERT_EQ(sent.size(), 1u);
    const QuorelCore::Json& data = sent[0].at("data");
    EXPECT_FLOAT_EQ(data.at("change").get<float>(), reward);
    // A balance of 5 is under the threshold of 50 and takes the row of level 10, which gives
    // MMGpCard2 and index 2. The default `from` joins the same three parts with underscores.
    EXPECT_EQ(data.at("conf_pos"), QuorelCore::Json::parse(R"(["MMGpCard2", 2, "rewardRange"])"));
    EXPECT_EQ(data.at("from").get<std::string>(), "MMGpCard2_2_rewardRange");
    EXPECT_EQ(prefs->gpCardTodayRewardCount(), 1);
    EXPECT_EQ(prefs->gpCardRewardCount(), total + 1);
    // The day's limit is 10 and one reward has been paid.
    EXPECT_EQ(GpCardCtrl::TodayCanRewardCount(), 9);
}

TEST_F(GpCardCtrlDrawTest, CashIsOfferedByTheRowsChanceWhileTodayAllows) {
    struct Case {
        float probability;
        bool gift;
        int32_t today;
        int offers;  // of 200 asks
    };
    // A probability of 100 offers each time, and 0 or less not at all. The gift switch or a
    // used-up day overrules the chance. With 9 of 10 used, all 200 asks still succeed, because
    // asking does not count as a reward; a payment does.
    const Case cases[] = {
        {100.0f, true, 0, 200}, {0.0f, true, 0, 0},    {-5.0f, true, 0, 0},
        {100.0f, false, 0, 0},  {100.0f, true, 10, 0}, {100.0f, true, 9, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.probability) + " " + std::to_string(c.today));
        LoadMain(R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],"rewardAverage":0.2,
                      "probability":)" +
                 std::to_string(c.probability) + R"(,"externalRate":0}])");
        info->basic().gifts_switch = c.gift;
        prefs->Set(PreferencesField::gpCardTodayRewardCount, c.today);
        // The list grows over the cases, so it is emptied to count the preloads of this case
        // alone.
        preloads.clear();
        int offers = 0;
        for (int i = 0; i < 200; ++i) {
            offers += GpCardCtrl::IsCanRewardCard() ? 1 : 0;
        }
        EXPECT_EQ(offers, c.offers);
        // An offer preloads one reward video and a refusal none, so the list must hold the
        // placement exactly as often as cash was offered.
        EXPECT_EQ(preloads, std::vector<std::string>(c.offers, "INDEX_REWARD"));
    }
}

TEST_F(GpCardCtrlDrawTest, AHalfChanceOffersAboutHalfTheTime) {
    LoadMain(R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],"rewardAverage":0.2,
                  "probability":50,"externalRate":0}])");
    int offers = 0;
    for (int i = 0; i < 4000; ++i) {
        offers += GpCardCtrl::IsCanRewardCard() ? 1 : 0;
    }
    // With 4000 asks at one half, the share strays by about 0.008, so the tolerance is five times
    // that.
    EXPECT_NEAR(offers / 4000.0, 0.5, 0.04);
}

// A forced reward needs the day's shown count below gpCardDayGetCount and the balance below
// gpGetFreeRewardByMax.
TEST_F(GpCardCtrlDrawTest, AForcedRewardNeedsRoomTodayAndUnderTheCaps) {
    AppCommonVOStatic::gpCardDayGetCount = 3;
    struct Case {
        float balance;
        int32_t shown;
        float freeByMax;
        bool forced;
    };
    // Both limits exclude their own value: 2 shown of 3 passes and 3 does not, while a balance of
    // 1 fails against a maximum of 1 and 0.5 passes.
    const Case cases[] = {
        {1.0f, 0, 100.0f, true}, {1.0f, 2, 100.0f, true}, {1.0f, 3, 100.0f, false},
        {1.0f, 0, 1.0f, false},  {0.5f, 0, 1.0f, true},
    };
    for (const Case& c : cases) {
        SetBalance(c.balance);
        prefs->Set(PreferencesField::curDayPPKShowCount, c.shown);
        AppCommonVOStatic::gpGetFreeRewardByMax = c.freeByMax;
        EXPECT_EQ(GpCardCtrl::IsGetRewardCard(), c.forced)
            << c.balance << " " << c.shown << " " << c.freeByMax;
    }
}

// Walks through the states of the chance: absent, kept when the balance is too high, kept after a
// win, and spent by a lost draw.
TEST_F(GpCardCtrlDrawTest, TheFreeDrawSpendsItsChance) {
    AppCommonVOStatic::gpcardGetFreeByPPK = 10.0f;
    SetBalance(1.0f);
    engine->IsCanGetFreeReward = false;
    // The probabilities 2 and 0 stand for a sure win and a sure loss, so the outcome does not hang
    // on the random state.
    AppCommonVOStatic::gpGetFreeRewardProbability = 2.0f;
    EXPECT_FALSE(engine->GetFreeReward()) << "no chance to spend";

    engine->IsCanGetFreeReward = true;
    // A balance equal to gpcardGetFreeByPPK is already too high, and the refusal comes before the
    // chance is touched.
    SetBalance(10.0f);
    EXPECT_FALSE(engine->GetFreeReward());
    EXPECT_TRUE(engine->IsCanGetFreeReward) << "a balance too high keeps the chance";

    SetBalance(1.0f);
    EXPECT_TRUE(engine->GetFreeReward());
    EXPECT_TRUE(engine->IsCanGetFreeReward);

    AppCommonVOStatic::gpGetFreeRewardProbability = 0.0f;
    EXPECT_FALSE(engine->GetFreeReward());
    EXPECT_FALSE(engine->IsCanGetFreeReward) << "a lost draw spends the chance";
}

TEST_F(GpCardCtrlDrawTest, TheFirstThreeRewardsEverAreFree) {
    // The count is of rewards already paid, so at 2 the third one is still free and at 3 the
    // fourth is not.
    for (const auto& [count, free] : {std::pair{0, true}, {2, true}, {3, false}, {7, false}}) {
        prefs->Set(PreferencesField::gpCardRewardCount, count);
        EXPECT_EQ(GpCardCtrl::IsFreeReward(), free) << count;
    }
    // Twelve rewards against a limit of 10 leave 0 and not -2.
    prefs->Set(PreferencesField::gpCardTodayRewardCount, 12);
    EXPECT_EQ(GpCardCtrl::TodayCanRewardCount(), 0);
}

// Listens on both buses, then delivers a good balance, a refused change and two info replies, and
// counts what was announced after each.
TEST_F(GpCardCtrlDrawTest, TheServersCashBalanceIsMirroredAndAnnounced) {
    std::vector<float> credits;
    int ppk = 0;
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(
        ProjectApp::UICtrlMsg::UpdateUI_GiftCardUpdateCredit,
        QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
            [&credits](const std::any& value) { credits.push_back(std::any_cast<float>(value)); }));
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        ProjectApp::CtrlMsg::Module_UpdatePPK,
        QuorelCore::CtrlDispatcher::ListenerType::FromFunction([&ppk](const std::any&) { ++ppk; }));

    // The balance is taken from `spec_coin` as it stands, and `change` is not added to it: the
    // result is 1.75 and not 2.25.
    Deliver<ProjectApp::Protocol::S2C_update_spec_coin>(
        R"({"type":"S2C_update_spec_coin","err":"","data":{"type":"PP","change":0.5,"spec_coin":1.75}})");
    EXPECT_DOUBLE_EQ(GpCardCtrl::CurReward(), 1.75);
    EXPECT_EQ(credits, std::vector<float>{1.75f});
    EXPECT_EQ(ppk, 1);

    // The refusal carries a balance of 0, which must not replace the 1.75 or be announced.
    Deliver<ProjectApp::Protocol::S2C_update_spec_coin>(
        R"({"type":"S2C_update_spec_coin","err":"CHANGE REFUSED: limit","data":{"spec_coin":0}})");
    EXPECT_DOUBLE_EQ(GpCardCtrl::CurReward(), 1.75);
    EXPECT_EQ(ppk, 1);

    // This info has a `basic` part without a cash record, so there is no new balance to tell the
    // listeners.
    Deliver<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","err":"","data":{"basic":{"credit":10}}})");
    EXPECT_EQ(credits.size(), 1u) << "no cash record, no announcement";
    Deliver<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","err":"","data":{"basic":{"SPEC_COIN":{"PP":2.5}}}})");
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_FLOAT_EQ(credits[1], 2.5f);
}

// The fields start with values other than their cleared ones, so a field the new day fails to
// reset shows up.
TEST_F(GpCardCtrlDrawTest, TheServersNewDayClearsTheDaysCashCountsAndSavesAtOnce) {
    prefs->Set(PreferencesField::gpCardTodayRewardCount, 4);
    prefs->Set(PreferencesField::gpCardRewardCount, 9);
    prefs->Set(PreferencesField::curDayPPKShowCount, 5);
    prefs->Set(PreferencesField::gpcardGrade, 2);
    prefs->Set(PreferencesField::bigGiftGetCoinCount, 3);
    prefs->Set(PreferencesField::bigGiftGetPayPalCount, 1);
    prefs->Set(PreferencesField::superCount, 6);
    // The list is replaced as a whole object, here with two default entries, so that there is
    // something to empty.
    prefs->Replace(PreferencesField::dayTaskDateList,
                   std::make_shared<std::vector<ProjectApp::Data::DayTaskDate>>(2));
    AppCommonVOStatic::ActiveCount = 10;

    // The event goes out on the control bus and its effects are checked right after it, with no
    // frame run in between.
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::ServerNewDays);

    EXPECT_EQ(prefs->gpCardTodayRewardCount(), 0);
    EXPECT_EQ(prefs->gpCardRewardCount(), 9) << "the lifetime count stays";
    EXPECT_EQ(prefs->curDayPPKShowCount(), 0);
    EXPECT_EQ(prefs->gpcardGrade(), 0);
    EXPECT_EQ(prefs->bigGiftGetCoinCount(), 0);
    EXPECT_EQ(prefs->bigGiftGetPayPalCount(), 0);
    EXPECT_EQ(prefs->superCount(), 0);
    EXPECT_FALSE(prefs->isCurDayAdd());
    EXPECT_TRUE(prefs->Get(PreferencesField::dayTaskDateList)->empty());
}

}  // namespace
