/*
 * Checks the builder that turns a coin reward window into a cash offer, from the decision to force
 * cash or ask for a video through to the payment. A test builds the caller's coin window, adds the
 * cash variant and shows it. The recorded window's button then asks for a flight, and landing that
 * flight sends the cash request. Window, flight and video are all recorded or answered by the
 * fixture, so Tap and Land move one offer forward step by step. The grade, the counters and the
 * free chance in between live in shared state, which SetUp puts at known values.
 */
#include "money/model/CongratulationBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/GameDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/state/PreferencesMgr.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/money/MMGpCard1VOModel.h"
#include "data/tables/money/MMGpCard2VOModel.h"
#include "data/tables/money/MMGpCardConstVOStatic.h"
#include "engine/app/Random.h"
#include "money/MoneyFixture.h"
#include "money/cash/GpCardCtrl.h"
#include "money/flight/RewardConst.h"
#include "money/flight/RewardTrasitionInfo.h"
#include "money/flight/RewardTrasitionMask.h"
#include "money/model/MMCtrl.h"
#include "money/model/MMGlobal.h"
#include "net/protocol/RequestSender.h"
#include "net/session/InfoModel.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "presentation/windows/SharedWindowSeams.h"
#include "puzzle/board/GamePlayMsg.h"
#include "support/RecordingChannel.h"

namespace {

using ProjectApp::CommonCongratulateData;
using ProjectApp::CongratulationBuilder;
using ProjectApp::GpCardCtrl;
using ProjectApp::MMGlobal;
using ProjectApp::PreferencesField;
using ProjectApp::PreferencesMgr;
using ProjectApp::RewardTrasitionInfo;
using ProjectApp::Data::AppCommonVOStatic;
using ProjectApp::Data::MMGpCardConstVOStatic;

// One row of level 10, so that a balance of 1 has a row in force with a certain offer.
constexpr std::string_view OneRow = R"([{"id":1,"level":10,"rewardRange":[0.1,0.5],
  "rewardAverage":0.2,"probability":100,"externalRate":0}])";

// The game past its login with the gift switch on, a cash balance of 1 dollar, every reward
// window and flight asked for recorded, and videos answered as `videoEarned` says.
class CongratulationBuilderTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        MoneyFixture::SetUp();
        // The balance has to stay below the level of 10 in the single row, or no row is in force
        // and no cash is offered.
        SetBalance(1.0f);
        ctrl = QuorelCore::ModuleMgr::Instance()->GetUICtrl<ProjectApp::CommonCongratulationUICtrl>(
            "CommonCongratulationUICtrl");
        ASSERT_NE(ctrl, nullptr);
        // These table values are static and tests change some of them, so SetUp writes them again
        // each time.
        MMGpCardConstVOStatic::maxReward = 300.0f;
        MMGpCardConstVOStatic::dayLimitRewardCount = 10;
        MMGpCardConstVOStatic::ppkConfigValue = 50;
        AppCommonVOStatic::gpGetFreeRewardByMax = 100.0f;
        AppCommonVOStatic::gpCardDayGetCount = 30;
        // With one row, its rewardRange of 0.1 to 0.5 bounds each draw and its index in conf_pos
        // is 0.
        BrixelTest::LoadRows(*ProjectApp::Data::MMGpCard2VOModel::Instance(), OneRow);
        // One reward today and three ever: not the first of the day, so cash is not forced for
        // that reason, and past the first three, so a video is needed.
        SetCounts(1, 3);
        // A fixed seed makes the draws the same on each run.
        Engine::Random::InitState(11);
        auto* ui = QuorelCore::UICtrlDispatcher::Instance();
        ui->AddListener(
            ProjectApp::UICtrlMsg::CongratulationUI_Open, Listener([this](const std::any& payload) {
                windows.push_back(std::any_cast<std::shared_ptr<CommonCongratulateData>>(payload));
            }));
        ui->AddListener(
            ProjectApp::UICtrlMsg::C_OpenRewardTrasitionUI,
            Listener([this](const std::any& payload) {
                flights.push_back(std::any_cast<std::shared_ptr<RewardTrasitionInfo>>(payload));
            }));
        ProjectApp::SharedWindowSeams::showRewardedVideo =
            [this](const ProjectApp::SharedWindowSeams::VideoAnswer& answer,
                   const std::optional<std::string>& tag) {
                // A missing tag is recorded as an empty string, so the list still has one entry
                // per video asked for.
                videoTags.push_back(tag.value_or(""));
                // Answers inside the call, so the effect of a video can be checked straight after
                // the tap.
                answer(videoEarned);
            };
    }
    // The seam is static and its function captures this, so it must not outlive the fixture.
    void TearDown() override { ProjectApp::SharedWindowSeams::showRewardedVideo = nullptr; }

    static QuorelCore::UICtrlDispatcher::ListenerType Listener(
        std::function<void(const std::any&)> f) {
        return QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(std::move(f));
    }
    // Sets both counters the decision reads: today's zero forces the cash, and a lifetime count
    // below three drops the video.
    void SetCounts(int32_t today, int32_t ever) {
        prefs->Set(PreferencesField::gpCardTodayRewardCount, today);
        prefs->Set(PreferencesField::gpCardRewardCount, ever);
    }
    // The caller's coin window: two buttons and an open callback that count their runs.
    CongratulationBuilder CoinWindow() {
        auto first = std::make_shared<CommonCongratulateData::Btn>(
            "DOUBLE", [this](ProjectApp::CommonCongratulationUICtrl&) { ++coinTaps; });
        auto second = std::make_shared<CommonCongratulateData::Btn>(
            "COLLECT", [this](ProjectApp::CommonCongratulationUICtrl&) { ++coinTaps; });
        // The open callback does nothing; it is there so that a test can see the cash variant take
        // it off.
        return MMGlobal::BuildCongratulation("40").AddFirstBtn(first).AddSecondBtn(second).OnOpen(
            [](ProjectApp::CommonCongratulationUICtrl&) {});
    }
    // Taps the last window's button and lands the flight it asked for.
    void Tap(const std::shared_ptr<CommonCongratulateData::Btn>& btn) {
        // A fatal assertion leaves only this helper, and the calling test goes on, so callers
        // check for the window themselves first.
        ASSERT_NE(btn, nullptr);
        btn->cb(*ctrl);
    }
    // Takes the newest flight and keeps it in the list, so a test can land the same one twice.
    void Land() {
        ASSERT_FALSE(flights.empty());
        ASSERT_TRUE(flights.back()->callback);
        flights.back()->callback();
    }
    // Needs at least one cash request on record; the tests check the size before they call it.
    static QuorelCore::Json LastCash() { return CashRequests().back().at("data"); }

    ProjectApp::CommonCongratulationUICtrl* ctrl = nullptr;
    std::vector<std::shared_ptr<CommonCongratulateData>> windows;
    std::vector<std::shared_ptr<RewardTrasitionInfo>> flights;
    std::vector<std::string> videoTags;
    std::vector<bool> finishes;
    bool videoEarned = true;
    int coinTaps = 0;
};

// The inputs of one decision followed by its two results. The counts are those before the reward,
// so an ever of 2 describes the third one.
struct WithGpCardCase {
    const char* name;
    bool gift;
    int32_t today;
    int32_t ever;
    int32_t shownToday;  // at gpCardDayGetCount (30) the engine does not force cash
    bool freeChance;
    bool force;
    bool haveVideo;
    bool expectForce;
    bool expectVideo;
};

class WithGpCardTest : public CongratulationBuilderTest,
                       public ::testing::WithParamInterface<WithGpCardCase> {};

TEST_P(WithGpCardTest, DecidesWhetherTheCashIsForcedAndNeedsAVideo) {
    const WithGpCardCase& c = GetParam();
    info->basic().gifts_switch = c.gift;
    SetCounts(c.today, c.ever);
    // Below the day's number of 30 the engine forces the cash by itself; at 30 it leaves the
    // choice to the other rules.
    prefs->Set(PreferencesField::curDayPPKShowCount, c.shownToday);
    engine->IsCanGetFreeReward = c.freeChance;
    AppCommonVOStatic::gpGetFreeRewardProbability = 2.0f;  // a chance always wins
    AppCommonVOStatic::gpcardGetFreeByPPK = 100.0f;

    // The decision is made inside WithGpCard and can be read from the builder without showing a
    // window.
    CongratulationBuilder builder = CoinWindow().WithGpCard(c.force, true, nullptr, c.haveVideo);

    EXPECT_TRUE(builder.IsWithGpCard());
    EXPECT_EQ(builder.IsForceGpCard(), c.expectForce);
    EXPECT_EQ(builder.IsVideo(), c.expectVideo);
    // The free draw happens only when the cash is forced and a video would otherwise be needed,
    // and a win uses up the chance.
    if (c.freeChance && c.expectForce && c.ever > 2) {
        EXPECT_FALSE(engine->IsCanGetFreeReward) << "one free reward per win";
    }
}

// Each row moves one rule. An ever of 2 needs no video and 3 does; a shownToday of 0 forces and 30
// does not; the gift switch being off beats even a caller that forces; and with haveVideo false an
// ever of 7 still needs none.
INSTANTIATE_TEST_SUITE_P(
    Paths, WithGpCardTest,
    ::testing::Values(
        WithGpCardCase{"FirstOfTheDay", true, 0, 5, 30, false, false, true, true, true},
        WithGpCardCase{"ThirdEverNeedsNoVideo", true, 1, 2, 30, false, false, true, false, false},
        WithGpCardCase{"FourthNeedsAVideo", true, 1, 3, 30, false, false, true, false, true},
        WithGpCardCase{"EngineForcesUnderTodaysCount", true, 1, 3, 0, false, false, true, true,
                       true},
        WithGpCardCase{"FreeDrawWinDropsTheVideo", true, 1, 3, 0, true, false, true, true, false},
        WithGpCardCase{"FreeDrawNotAskedWhenNotForced", true, 1, 3, 30, true, false, true, false,
                       true},
        WithGpCardCase{"CallerForces", true, 1, 3, 30, false, true, true, true, true},
        WithGpCardCase{"GiftOffNeverForces", false, 0, 3, 0, false, true, true, false, true},
        WithGpCardCase{"NoVideoAllowed", true, 1, 7, 0, false, false, false, true, false}),
    [](const ::testing::TestParamInfo<WithGpCardCase>& info) { return info.param.name; });

TEST_F(CongratulationBuilderTest, TheCashVariantReplacesTheCoinButtonsAndShowsTheDrawInRupiah) {
    // The window opens with cash although nothing forces it, because the single row has a
    // probability of 100.
    CoinWindow().WithGpCard(false, true, nullptr, true).Show();

    ASSERT_EQ(windows.size(), 1u);
    const CommonCongratulateData& data = *windows[0];
    EXPECT_EQ(data.rewardUrl, CongratulationBuilder::CashRewardUrl);
    EXPECT_EQ(data.iconUrl, CommonCongratulateData::CashIconUrl);
    EXPECT_FLOAT_EQ(data.textColor.g, 1.0f);
    EXPECT_FLOAT_EQ(data.textColor.b, 1.0f);
    // The text is the drawn amount after formatting, not the raw number, so the expectation goes
    // through the same formatter.
    EXPECT_EQ(data.rewardNumber, ProjectApp::MMCtrl::GetString(GpCardCtrl::nextReward));
    EXPECT_GE(GpCardCtrl::nextReward, 0.1f);
    ASSERT_NE(data.firstBtnData, nullptr);
    EXPECT_EQ(data.firstBtnData->style, 1);
    EXPECT_EQ(data.firstBtnData->icon, std::string(CommonCongratulateData::Btn::VideoIconUrl));
    // Only one button is left; declining goes through the close button, which the cash variant
    // adds.
    EXPECT_EQ(data.secondBtnData, nullptr);
    EXPECT_FALSE(data.openCb) << "the coin reward's open callback is dropped";
    EXPECT_NE(data.closeBtnData, nullptr);
    EXPECT_EQ(std::count(statistics.begin(), statistics.end(), "PayPal_impression"), 1);
}

TEST_F(CongratulationBuilderTest, TheAmountPaidIsTheAmountShownWhateverLaterDrawsGive) {
    // Two rewards ever make this the third, which needs no video, so the tap leads straight to the
    // flight.
    SetCounts(1, 2);
    CoinWindow()
        .WithGpCard(
            false, true, [this](bool taken) { finishes.push_back(taken); }, true)
        .Show();
    ASSERT_EQ(windows.size(), 1u);
    // Kept in a local because the draws below overwrite nextReward.
    const float shown = GpCardCtrl::nextReward;
    // The grade starts at 2 so that its return to 0 after the payment can be seen.
    prefs->Set(PreferencesField::gpcardGrade, 2);
    // Five more draws stand for other code drawing while the window is open; the offer has to hold
    // on to its own amount.
    for (int i = 0; i < 5; ++i) {
        GpCardCtrl::NextReward();
    }

    Tap(windows[0]->firstBtnData);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_TRUE(CashRequests().empty()) << "paid only when the flight lands";
    const RewardTrasitionInfo& flight = *flights[0];
    EXPECT_EQ(flight.RewardType, ProjectApp::RewardType::GpCard);
    // The flight carries display values, so the balance of 1 is converted before it is compared.
    EXPECT_FLOAT_EQ(static_cast<float>(flight.lastValue), ProjectApp::MMCtrl::GetValue(1.0f));
    // Each part is converted and then added, in the same way as the flight's own sum; converting
    // the sum could round differently.
    EXPECT_FLOAT_EQ(static_cast<float>(flight.newValue),
                    ProjectApp::MMCtrl::GetValue(1.0f) + ProjectApp::MMCtrl::GetValue(shown));
    EXPECT_TRUE(flight.setStart);
    EXPECT_FLOAT_EQ(flight.start.x, ProjectApp::RewardConst::CongratulationChestPos.x);
    ASSERT_TRUE(ProjectApp::RewardTrasitionMask::maskColor);
    // The mask is fully transparent, and the colour must be set at all, which the assertion before
    // this checks.
    EXPECT_FLOAT_EQ(ProjectApp::RewardTrasitionMask::maskColor->a, 0.0f);

    Land();
    ASSERT_EQ(CashRequests().size(), 1u);
    EXPECT_FLOAT_EQ(LastCash().at("change").get<float>(), shown);
    // A drawn reward names its source as table, row index and field: the single row of MMGpCard2
    // is index 0.
    EXPECT_EQ(LastCash().at("conf_pos"),
              QuorelCore::Json::parse(R"(["MMGpCard2", 0, "rewardRange"])"));
    // Taking the cash resets the grade to 0, and the lifetime count goes from 2 to 3.
    EXPECT_EQ(prefs->gpcardGrade(), 0);
    EXPECT_EQ(prefs->gpCardGameRewardCount(), 1);
    EXPECT_EQ(prefs->gpCardRewardCount(), 3);
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(coinTaps, 0);
    EXPECT_TRUE(videoTags.empty()) << "the third reward ever needs no video";

    // The callback is still there and is called again, but the offer remembers that it was paid.
    Land();
    EXPECT_EQ(CashRequests().size(), 1u) << "a landing reported twice pays once";
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(CongratulationBuilderTest, AGivenAmountIsShownAndPaidAsAFixedCashReward) {
    struct Case {
        float ppk;
        float special;
        bool video;
    };
    // The two amounts differ only in the video: one given as special is free, while one given as
    // ppk asks for a video even though haveVideo is false.
    for (const Case c : {Case{0.0f, 0.5f, false}, Case{0.5f, 0.0f, true}}) {
        SCOPED_TRACE(c.ppk);
        windows.clear();
        flights.clear();
        Sent().clear();
        videoTags.clear();
        MMGlobal::BuildCongratulation("")
            .WithGpCard(true, false, nullptr, false)
            .Show({}, c.ppk, c.special);
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->rewardNumber, ProjectApp::MMCtrl::GetString(0.5));
        // The icon is the visible sign of a video, so its presence must agree with whether the tap
        // really asks for one.
        EXPECT_EQ(windows[0]->firstBtnData->icon.has_value(), c.video);
        Tap(windows[0]->firstBtnData);
        EXPECT_EQ(videoTags.size(), c.video ? 1u : 0u);
        if (c.video) {
            EXPECT_EQ(videoTags[0], "GP_CARD");
        }
        Land();
        ASSERT_EQ(CashRequests().size(), 1u);
        EXPECT_FLOAT_EQ(LastCash().at("change").get<float>(), 0.5f);
        // A given amount was not drawn from a reward row, so its source is the fixed row of the
        // constants table.
        EXPECT_EQ(LastCash().at("conf_pos"),
                  QuorelCore::Json::parse(R"(["MMGpCardConst", 2, "staticValue"])"));
    }
}

TEST_F(CongratulationBuilderTest, AVideoThatIsNotEarnedLeavesTheOfferOpenAndOneEarnedPaysOnce) {
    CongratulationBuilder builder = CoinWindow().WithGpCard(false, true, nullptr, true);
    builder.Show();
    ASSERT_TRUE(builder.IsVideo());
    videoEarned = false;
    Tap(windows[0]->firstBtnData);
    // An unearned video changes nothing: no flight, no free chance, and the same button can be
    // tapped again.
    EXPECT_TRUE(flights.empty());
    EXPECT_FALSE(engine->IsCanGetFreeReward);

    videoEarned = true;
    // The second tap finds the offer already taken, and so does the close button, which would
    // otherwise count as a decline and raise the grade.
    Tap(windows[0]->firstBtnData);
    Tap(windows[0]->firstBtnData);
    Tap(windows[0]->closeBtnData);
    ASSERT_EQ(flights.size(), 1u) << "a second tap and the close button do nothing";
    // An earned video sets the chance that a later WithGpCard can spend to drop its own video.
    EXPECT_TRUE(engine->IsCanGetFreeReward) << "the next forced cash may be drawn free";
    EXPECT_EQ(prefs->gpcardGrade(), 0);
}

// The caller's coin buttons were taken off for the cash: a decline pays neither.
TEST_F(CongratulationBuilderTest, DecliningRaisesTheGradeAndPaysNeitherTheCashNorTheCoins) {
    // Nothing resets the grade between the rounds, so it climbs 1, 2, 3.
    for (int declined = 1; declined <= 3; ++declined) {
        windows.clear();
        CoinWindow()
            .WithGpCard(
                false, true, [this](bool taken) { finishes.push_back(taken); }, true)
            .Show();
        ASSERT_EQ(windows.size(), 1u);
        Tap(windows[0]->closeBtnData);
        // Frames run so that a coin window opened late would show up in the size check below.
        Run(3.0);
        EXPECT_EQ(prefs->gpcardGrade(), declined);
        EXPECT_EQ(windows.size(), 1u) << "no coin window in place of the declined cash";
    }
    // Each decline reports false once, so a waiting caller goes on even when nothing was paid.
    EXPECT_EQ(finishes, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(coinTaps, 0);
    EXPECT_TRUE(CashRequests().empty());
    EXPECT_EQ(std::count(statistics.begin(), statistics.end(), "google_card_cancle"), 3);
}

TEST_F(CongratulationBuilderTest, WithNoRowInForceTheCoinRewardStays) {
    // A balance of 25 lies above the only row's level of 10, so there is nothing to draw from.
    SetBalance(25.0f);
    SetCounts(0, 5);  // the first of the day would force cash
    CoinWindow().WithGpCard(false, true, nullptr, true).Show();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->rewardNumber, "40");
    EXPECT_EQ(windows[0]->rewardUrl, CommonCongratulateData::DefaultRewardUrl);
    EXPECT_NE(windows[0]->secondBtnData, nullptr);

    // No coin reward stands behind this window, so Show returns false and does not open an empty
    // one.
    EXPECT_FALSE(MMGlobal::BuildCongratulation("").WithGpCard(true, false, nullptr, false).Show());
    EXPECT_EQ(windows.size(), 1u) << "a cash-only window with nothing to draw does not open";
}

TEST_F(CongratulationBuilderTest, WithTheGiftSwitchOffTheCoinRewardShows) {
    info->basic().gifts_switch = false;
    // The first of the day and a caller that forces are both present, yet the switch wins over the
    // two of them.
    SetCounts(0, 0);
    CoinWindow().WithGpCard(true, true, nullptr, true).Show();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->rewardNumber, "40");
    EXPECT_NE(windows[0]->firstBtnData, nullptr);
    EXPECT_EQ(windows[0]->firstBtnData->title, "DOUBLE");
}

TEST_F(CongratulationBuilderTest, TodaysCashCongratulationCountStopsOnePastTheDaysNumber) {
    // The count goes up while it is not above the day's number: with 2 it runs 1, 2, 3 and then
    // stays at 3 for the last two landings.
    AppCommonVOStatic::gpCardDayGetCount = 2;
    prefs->Set(PreferencesField::curDayPPKShowCount, 1);
    for (int i = 0; i < 4; ++i) {
        windows.clear();
        flights.clear();
        // A special amount needs no video and no draw, so each round reaches the landing in the
        // same way.
        MMGlobal::BuildCongratulation("").WithGpCard(true, false, nullptr, false).Show({}, 0, 0.1f);
        Tap(windows[0]->firstBtnData);
        Land();
    }
    EXPECT_EQ(prefs->curDayPPKShowCount(), 3);
}

TEST_F(CongratulationBuilderTest, TheForcedCashWindowOfACashBlockEndsTheBoardCheckOnceEitherWay) {
    int gameOvers = 0;
    QuorelCore::GameDispatcher::Instance()->AddListener(
        ProjectApp::GamePlayMsg::IsGameOver, QuorelCore::GameDispatcher::ListenerType::FromFunction(
                                                 [&gameOvers](const std::any&) { ++gameOvers; }));
    for (const bool collect : {true, false}) {
        SCOPED_TRACE(collect);
        windows.clear();
        gameOvers = 0;
        // The flag marks the window as that of a cash block and is cleared when the window ends,
        // so each round sets it again.
        MMGlobal::Instance()->IsRandomChest = true;
        ASSERT_TRUE(
            MMGlobal::BuildCongratulation("").WithGpCard(true, false, nullptr, false).Show());
        ASSERT_EQ(windows.size(), 1u);
        if (collect) {
            Tap(windows[0]->firstBtnData);
            Land();
        } else {
            Tap(windows[0]->closeBtnData);
            Run(3.0);
            EXPECT_EQ(windows.size(), 1u) << "no coin window to give back";
        }
        // Exactly one message, because the board waits for it: none would leave the check open,
        // and a second would run it again.
        EXPECT_EQ(gameOvers, 1);
        EXPECT_FALSE(MMGlobal::Instance()->IsRandomChest);
    }
}

}  // namespace

namespace {

// Another reward window showing refuses the open; Show says so, in both variants, so that a
// caller waiting for the window's end goes on.
TEST_F(CongratulationBuilderTest, ShowTellsWhetherTheWindowOpened) {
    // The first window stays open on purpose; the two refusals below depend on it.
    EXPECT_TRUE(CoinWindow().Show());
    EXPECT_FALSE(CoinWindow().Show()) << "refused while the first one shows";
    EXPECT_FALSE(
        MMGlobal::BuildCongratulation("").WithGpCard(true, false, nullptr, false).Show({}, 0, 0.1f))
        << "the cash variant too";
    ctrl->CloseUI({});
    // The close needs frames to finish, and only then is a new window accepted.
    Run(1.0);
    EXPECT_TRUE(CoinWindow().Show()) << "free again once it closed";
}

}  // namespace
