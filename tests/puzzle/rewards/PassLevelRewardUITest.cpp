/*
 * Drives the four-card reward window and its bonus chest through the controller, then checks what
 * is shown and which cash requests go out. Opening draws the amounts and fills two controller
 * lists: cardItemList in card order, and passItemDataQueue with the same amounts in the order in
 * which taps reveal them. A tap takes the front of the queue whichever card was hit, so the
 * payments are compared with queue order and not with card positions. Table rows must therefore be
 * set before the window opens, and simulated time must run before a turn or a cash flight has had
 * its effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "host/AndroidHost.h"
#include "host/HostScript.h"
#include "presentation/screens/UIMgr.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "puzzle/rewards/CashRewardFixture.h"
#include "puzzle/rewards/PassLevelRewardUI.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/rewards/RewardCashGate.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G105_passLevel/btn_passItem.h"
#include "puzzle/screens/binders/G105_passLevel/btn_rewardItem.h"
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"
#include "util/text/TextFormat.h"

namespace {

using ProjectApp::GameRewardType;
using ProjectApp::PassItemData;
using ProjectApp::PassLevelRewardUI;
using ProjectApp::PassLevelRewardUICtrl;
using ProjectApp::RewardCashGate;
using ProjectApp::UICtrlMsg;
using Card = UI::G105_passLevel::btn_passItem;

// Expected texts are looked up by key instead of being written out, so a change of wording in the
// language table does not break a check.
std::string Translate(std::string_view key) {
    return ProjectApp::PuzzleScreenUtil::Translate(key);
}

// One band for every balance: fixed card amounts, no weights, no video unless asked, and a
// PayPal bonus of 0.2.
std::string OneBand(const std::string& amounts, const std::string& videos = "[0, 0, 0, 0]",
                    int isNeedWeight = 0) {
    // The text before the semicolon is the range of the first card, the text after it that of the
    // second. With 0.05, 0.05;0.50, 0.50 the cards r1 to r4 hold 0.05, 0.50, 0.10 and 0.30. Both
    // ends of a range are equal, so the random draw has one possible result and tests can name
    // exact amounts. A bonusWeight of 1 settles the chest on the PayPal bonus.
    return R"([{"rewardSum": 1000, "smallPaypal": [)" + amounts.substr(0, amounts.find(';')) +
           R"(], "bigPaypal": [)" + amounts.substr(amounts.find(';') + 1, 9) +
           R"(], "samllAmazon": [0.10, 0.10], "bigAmazon": [0.30, 0.30],
        "boxRewardWeight": [40, 30, 20, 10], "isNeedWeight": )" +
           std::to_string(isNeedWeight) + R"(, "isHaveReward": )" + videos + R"(,
        "bonusPaypal": 0.2, "bonusAmazon": 0.1, "bonusWeight": 1}])";
}

// Window() and CardAt() read the window the controller holds at that moment, so they are for use
// while it is open. Statistics and log lines add up during a test, which is why looping tests
// compare a count with one taken earlier.
class PassLevelRewardUITest : public BrixelTest::CashRewardFixture {
  protected:
    // A cash flight from a card to the cash counter, which pays when it lands.
    static constexpr double kFlight = 1.1;

    // Call this before Open. The row is chosen and the cards are drawn during opening, so rows
    // loaded later leave an open window as it was.
    void SetRows(const std::string& rows) {
        ProjectApp::Data::PassLevelRewardVOModel::Instance()->OnConfigParser(
            QuorelCore::Json::parse(rows));
    }
    PassLevelRewardUICtrl* Ctrl() { return UICtrl<PassLevelRewardUICtrl>("PassLevelRewardUICtrl"); }
    PassLevelRewardUI* Window() { return Ctrl()->ui(); }
    void Open() { ToScreens(UICtrlMsg::MM_PassLevelRewardUI_Open, std::any(true)); }
    // Opened and past its turn and shuffle.
    void OpenReady() {
        Open();
        ASSERT_NE(Window(), nullptr);
        // Three seconds cover the faces, the turn and the shuffle; after two the window is still
        // not ready. A failed ASSERT here returns from this helper, not from the test that called
        // it.
        Run(3.0);
        ASSERT_TRUE(Window()->IsReady());
    }
    Card* CardAt(int index) { return Window()->Card(index); }
    // A tap, then the card's turn and its flight.
    void Tap(int index) {
        Click(CardAt(index));
        // 0.7 s of turning plus 1.1 s of flight make 1.8 s, after which a card without a video has
        // sent its cash request.
        Run(0.7 + kFlight);
    }
    // Counts whole lines equal to the text over the entire log, so callers need the count from
    // before their action.
    int ErrorCount(const std::string& text) {
        const std::vector<std::string> lines = Log().Texts(Engine::LogType::Error);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

// The comparison is strict: a balance of 4.99 falls in the band of 5, but exactly 5.0 already
// moves on to 20. From 200 upwards no sum is greater, and the lookup returns null.
TEST_F(PassLevelRewardUITest, TheBandInForceIsTheFirstWhoseSumIsAboveTheBalance) {
    // The built table's sums: 5, 20, 50, 100, 200.
    const struct {
        double balance;
        std::optional<float> rewardSum;
    } cases[] = {{0.0, 5.0f},     {4.99, 5.0f},     {5.0, 20.0f},          {19.99, 20.0f},
                 {100.0, 200.0f}, {199.99, 200.0f}, {200.0, std::nullopt}, {1e6, std::nullopt}};
    for (const auto& c : cases) {
        const auto* row = PassLevelRewardUICtrl::GetPassLevelRewardVo(c.balance);
        ASSERT_EQ(row != nullptr, c.rewardSum.has_value()) << c.balance;
        if (row != nullptr) {
            EXPECT_FLOAT_EQ(row->rewardSum, *c.rewardSum) << c.balance;
        }
    }
}

TEST_F(PassLevelRewardUITest, WithoutARowOrACashEngineTheErrorIsLoggedAndTheWindowEndsAtOnce) {
    // Two ways to end without a row: no balance at all, and 500, which lies above the highest sum
    // of 200. Both must log one error, leave no window held and draw no prizes, otherwise a later
    // opening could find stale state.
    const std::optional<double> balances[] = {std::nullopt, 500.0};
    for (const std::optional<double>& balance : balances) {
        RewardCashGate::CashEngineBalance = [balance] { return balance; };
        const int before = ErrorCount(std::string(PassLevelRewardUI::NoRowError));
        Open();
        RunFrames(2);
        EXPECT_EQ(ErrorCount(std::string(PassLevelRewardUI::NoRowError)), before + 1);
        EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
        EXPECT_FALSE(QuorelCore::UIMgr::Instance()->IsExistUI(PassLevelRewardUI::Name));
        EXPECT_TRUE(Ctrl()->passItemDataQueue.empty());
    }
    EXPECT_TRUE(CashRequests().empty());
    // A balance in a band opens it again.
    RewardCashGate::CashEngineBalance = [] { return std::optional<double>(1.0); };
    Open();
    EXPECT_NE(Window(), nullptr);
}

// The checks follow the opening in steps: faces at 1 s, backs but not ready at 2 s, ready and
// touchable at 3 s. Changing the animation times means changing these waits too.
TEST_F(PassLevelRewardUITest, TheOpeningShowsTheFacesThenTurnsAndShufflesBeforeTapsAreTaken) {
    Open();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Statistic("PayPal_impression"), 1);
    EXPECT_EQ(Window()->ui->titleText->Text(), Translate("BIG SUPRISE"));
    Run(1.0);
    for (int i = 0; i < PassLevelRewardUI::Cards; ++i) {
        EXPECT_EQ(CardAt(i)->fontState->SelectedIndex(), Card::fontState_font) << i;
        EXPECT_FALSE(CardAt(i)->Touchable()) << i;
    }
    // This tap comes while the cards are still untouchable. The count of 0 and the full queue of 4
    // at the end show that it was dropped and not saved for later.
    Click(CardAt(0));
    Run(1.0);
    for (int i = 0; i < PassLevelRewardUI::Cards; ++i) {
        EXPECT_EQ(CardAt(i)->fontState->SelectedIndex(), Card::fontState_back) << i;
    }
    EXPECT_FALSE(Window()->IsReady());
    Run(1.0);
    EXPECT_TRUE(Window()->IsReady());
    for (int i = 0; i < PassLevelRewardUI::Cards; ++i) {
        EXPECT_TRUE(CardAt(i)->Touchable()) << i;
        EXPECT_FLOAT_EQ(CardAt(i)->X(), Window()->posArray[i].x) << "back in its place";
        EXPECT_TRUE(CardAt(i)->lightAnim->Playing()) << i;
    }
    EXPECT_EQ(Window()->count(), 0) << "a tap during the opening opened nothing";
    EXPECT_EQ(Ctrl()->passItemDataQueue.size(), 4u);
}

// The cards hold 0.05, 0.50, 0.10 and 0.30, and with isNeedWeight 0 the queue is sorted. The first
// tap goes to the last card, whose own amount is 0.30, yet it shows 0.05 because that is the front
// of the queue.
TEST_F(PassLevelRewardUITest,
       InAscendingOrderTapsRevealTheAmountsSmallestFirstWhicheverCardIsTapped) {
    SetRows(OneBand("0.05, 0.05;0.50, 0.50"));
    OpenReady();
    const int order[] = {3, 0, 2, 1};
    const float expected[] = {0.05f, 0.10f, 0.30f, 0.50f};
    for (int step = 0; step < 4; ++step) {
        Tap(order[step]);
        Card* card = CardAt(order[step]);
        EXPECT_EQ(card->reward->Text(), ProjectApp::WorldMoneyGate::Rupiah(expected[step])) << step;
        EXPECT_EQ(card->fontState->SelectedIndex(), Card::fontState_font) << step;
        EXPECT_FALSE(card->Touchable()) << step;
        EXPECT_EQ(Window()->count(), step + 1);
        EXPECT_DOUBLE_EQ(Window()->ui->rewardLevel->Value(), step + 1);
    }
    EXPECT_EQ(CashRequests(), std::vector<float>(std::begin(expected), std::end(expected)));
    EXPECT_EQ(Statistic("PayPal_click"), 4);
    // An opened card taken again pays nothing more.
    Tap(3);
    EXPECT_EQ(CashRequests().size(), 4u);
}

// The cards hold 0.10, 0.50, 0.10 and 0.30, so the sorted queue starts with two entries of 0.10.
// Both carry PP although one of the two amounts belongs to an Amazon card. The taps go to the
// Amazon cards to show that the type comes from the queue entry as well.
TEST_F(PassLevelRewardUITest, EqualAmountsBothRevealTheTypeOfTheFirstCardInCardOrder) {
    // r1 PayPal 0.10 and r3 Amazon 0.10.
    SetRows(OneBand("0.10, 0.10;0.50, 0.50"));
    OpenReady();
    const std::vector<PassItemData> queue(Ctrl()->passItemDataQueue.begin(),
                                          Ctrl()->passItemDataQueue.end());
    ASSERT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue[0].type, GameRewardType::PP);
    EXPECT_EQ(queue[1].type, GameRewardType::PP);
    EXPECT_FLOAT_EQ(queue[1].reward, 0.10f);
    Tap(2);
    Tap(3);
    EXPECT_EQ(CardAt(2)->rewardType->SelectedIndex(), Card::rewardType_paypal);
    EXPECT_EQ(CardAt(3)->rewardType->SelectedIndex(), Card::rewardType_paypal);
}

// Runs on the built table with twelve fixed seeds, so a failure can be repeated from the printed
// seed. The order may differ from seed to seed, but the revealed amounts must be a permutation of
// the card amounts: none lost, none doubled. Closing has to empty both lists, or the next seed
// would start with leftovers.
TEST_F(PassLevelRewardUITest, TheWeightedOrderOpensEachCardOnce) {
    for (int seed = 1; seed <= 12; ++seed) {
        Engine::Random::InitState(seed);
        Open();
        ASSERT_NE(Window(), nullptr);
        std::vector<float> cards;
        for (const PassItemData& card : Ctrl()->cardItemList) {
            cards.push_back(card.reward);
        }
        std::vector<float> revealed;
        for (const PassItemData& prize : Ctrl()->passItemDataQueue) {
            revealed.push_back(prize.reward);
        }
        ASSERT_EQ(cards.size(), 4u);
        EXPECT_TRUE(
            std::is_permutation(cards.begin(), cards.end(), revealed.begin(), revealed.end()))
            << seed;
        Click(Window()->ui->btn_close);
        RunFrames(1);
        EXPECT_TRUE(Ctrl()->cardItemList.empty());
        EXPECT_TRUE(Ctrl()->passItemDataQueue.empty());
    }
}

TEST_F(PassLevelRewardUITest, AVideoCardOpensOnlyForAnEarnedVideoAndPaysOnce) {
    using Show = Host::HostScript::VideoShow;
    // The last column is the expected outcome. A reward reported after the video has closed does
    // not count as earned, and two rewards for one video still open one card.
    const struct {
        const char* name;
        bool ready;
        Show show;
        bool earned;
    } cases[] = {{"watched", true, Show::Rewarded, true},
                 {"earned twice", true, Show::RewardedTwice, true},
                 {"closed first", true, Show::ClosedEarly, false},
                 {"closed twice", true, Show::ClosedTwice, false},
                 {"rewarded after close", true, Show::RewardedAfterClose, false},
                 {"fails to load", true, Show::FailsToLoad, false},
                 {"not ready", false, Show::Rewarded, false}};
    // The flags apply per card: r1 opens without a video, r2 to r4 need one.
    SetRows(OneBand("0.05, 0.05;0.50, 0.50", "[0, 1, 1, 1]"));
    for (const auto& c : cases) {
        // Recorded requests are dropped for each case, so the totals below start at zero: one
        // payment for card 1, then a second for card 0.
        SentRequests().clear();
        Host::HostScript& script = Host::AndroidHost::Script();
        script.videoReady = c.ready;
        script.videoLoads = c.ready;
        script.videoShow = c.show;
        OpenReady();
        EXPECT_TRUE(Window()->ui->r2->backAD->Visible());
        EXPECT_FALSE(Window()->ui->r1->backAD->Visible());
        const int videoEvents = Statistic("video_ad_play:PassReward");
        // A second tap while the video is out asks for nothing more.
        Click(CardAt(1));
        Click(CardAt(1));
        Run(0.8 + kFlight);
        // Card 1 holds 0.50 but pays 0.05, the front of the sorted queue. An unearned video must
        // leave that entry in the queue and the card touchable, so that the retry below can still
        // pay.
        EXPECT_EQ(Window()->count(), c.earned ? 1 : 0) << c.name;
        EXPECT_EQ(CashRequests(), c.earned ? std::vector<float>{0.05f} : std::vector<float>{})
            << c.name;
        EXPECT_EQ(Statistic("video_ad_play:PassReward") - videoEvents, c.earned ? 1 : 0) << c.name;
        EXPECT_EQ(CardAt(1)->Touchable(), !c.earned) << c.name;
        if (!c.earned) {
            EXPECT_EQ(CardAt(1)->fontState->SelectedIndex(), Card::fontState_back) << c.name;
            // Asked again with a video that is watched, the card opens.
            script.videoReady = script.videoLoads = true;
            script.videoShow = Show::Rewarded;
            Tap(1);
            Run(0.2);
            EXPECT_EQ(Window()->count(), 1) << c.name;
            EXPECT_EQ(CashRequests().size(), 1u) << c.name;
        }
        // The card without a video opens at once.
        Tap(0);
        EXPECT_EQ(CashRequests().size(), 2u) << c.name;
        Click(Window()->ui->btn_close);
        RunFrames(1);
    }
}

// While the answer is outstanding, a second tap on the same card must not count as another click
// or ask for another video. The prize leaves the queue when the card opens, not when the video is
// asked for, so all 4 entries remain and card 0 then receives the smallest, 0.05.
TEST_F(PassLevelRewardUITest, AVideoThatNeverAnswersLeavesTheCardClosedAndTheWindowClosable) {
    SetRows(OneBand("0.05, 0.05;0.50, 0.50", "[0, 1, 1, 1]"));
    Host::AndroidHost::Script().videoShow = Host::HostScript::VideoShow::NoAnswer;
    OpenReady();
    const int clicks = Statistic("PayPal_click");
    Click(CardAt(2));
    Run(1.0);
    Click(CardAt(2));
    Run(5.0);
    EXPECT_EQ(Statistic("PayPal_click") - clicks, 1) << "one video asked";
    EXPECT_EQ(Window()->count(), 0);
    EXPECT_EQ(Ctrl()->passItemDataQueue.size(), 4u);
    Tap(0);
    EXPECT_EQ(CashRequests(), std::vector<float>{0.05f}) << "the other cards still open";
    Click(Window()->ui->btn_close);
    Run(1.0);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
    EXPECT_EQ(CashRequests().size(), 1u);
}

// Two opened cards leave 4 - 2 = 2 to collect, the number filled into the toast. That early tap
// must neither pay nor close.
TEST_F(PassLevelRewardUITest, TheBonusChestAsksForTheCardsLeftThenPaysOnceAndCloses) {
    SetRows(OneBand("0.05, 0.05;0.50, 0.50"));
    OpenReady();
    Tap(0);
    Tap(1);
    Click(Window()->ui->btn_rewardItem);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], QuorelCore::TextFormat::Of(
                             Translate("You also need to collect {0} treasure chests"), 2));
    EXPECT_FALSE(Window()->ui->btn_rewardItem->guang->Visible());
    Tap(2);
    Tap(3);
    RunFrames(1);
    EXPECT_TRUE(Window()->ui->btn_rewardItem->guang->Visible()) << "the chest glows at 4";
    EXPECT_TRUE(Window()->ui->btn_rewardItem->canReward->Playing());
    ASSERT_EQ(CashRequests().size(), 4u);

    // Held in a local so that both taps go to the same button. The cards have no video flags here,
    // so the single video counted below belongs to the chest, and the second tap adds neither a
    // video nor a payment. Four cards and one bonus make 5 requests.
    UI::G105_passLevel::btn_rewardItem* chest = Window()->ui->btn_rewardItem;
    Click(chest);
    Click(chest);
    Run(kFlight);
    EXPECT_EQ(CashRequests().size(), 5u);
    EXPECT_FLOAT_EQ(CashRequests().back(), 0.2f);
    EXPECT_EQ(Statistic("video_ad_play:PassReward"), 1);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr) << "paying the bonus closes the window";
}

// Two frames are far less than the 0.7 s turn, so the window closes before the prize is paid. The
// payment must not depend on the window still being there: it arrives during the next two seconds,
// once.
TEST_F(PassLevelRewardUITest, ClosingWhileACardTurnsStillPaysItsPrizeOnce) {
    SetRows(OneBand("0.05, 0.05;0.50, 0.50"));
    OpenReady();
    Click(CardAt(0));
    RunFrames(2);
    Click(Window()->ui->btn_close);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
    Run(2.0);
    EXPECT_EQ(CashRequests(), std::vector<float>{0.05f});
}

// An open message for a window already held must keep the same object and must not append four
// more cards to the list. After a close the count starts again at 0 with a full queue.
TEST_F(PassLevelRewardUITest, ASecondOpenKeepsTheWindowAndReopeningDrawsAnew) {
    Open();
    QuorelCore::BaseUI* first = Ctrl()->HeldUI();
    ASSERT_NE(first, nullptr);
    const std::vector<PassItemData> drawn = Ctrl()->cardItemList;
    Open();
    EXPECT_EQ(Ctrl()->HeldUI(), first);
    EXPECT_EQ(Ctrl()->cardItemList.size(), 4u);
    ToScreens(UICtrlMsg::MM_PassLevelRewardUI_Close);
    RunFrames(1);
    EXPECT_EQ(Ctrl()->HeldUI(), nullptr);
    Open();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->count(), 0);
    EXPECT_EQ(Ctrl()->passItemDataQueue.size(), 4u);
}

TEST_F(PassLevelRewardUITest, WeightsThatAreAllZeroStillGiveEveryCardOnePrizeInCardOrder) {
    // The table's reader refuses ranges without two ends or reversed and lists of the wrong
    // length; weights that are all zero reach the window.
    SetRows(R"([{"rewardSum": 1000, "smallPaypal": [0.0, 0.0], "bigPaypal": [0.20, 0.40],
        "samllAmazon": [0.07, 0.07], "bigAmazon": [0.30, 0.30], "boxRewardWeight": [0, 0, 0, 0],
        "isNeedWeight": 1, "isHaveReward": [0, 0, 0, 0], "bonusPaypal": 0.2, "bonusAmazon": 0.1,
        "bonusWeight": 0}])");
    Open();
    ASSERT_NE(Window(), nullptr);
    const auto& cards = Ctrl()->cardItemList;
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_FLOAT_EQ(cards[0].reward, 0.0f);
    EXPECT_GE(cards[1].reward, 0.20f);
    EXPECT_LE(cards[1].reward, 0.40f);
    EXPECT_FLOAT_EQ(cards[2].reward, 0.07f);
    std::vector<float> inCardOrder;
    for (const PassItemData& card : cards) {
        inCardOrder.push_back(card.reward);
    }
    // A bonusWeight of 0 leaves the Amazon bonus as the outcome, the opposite of OneBand.
    EXPECT_EQ(Window()->data()->type, GameRewardType::AWS);
    Run(3.0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(CardAt(i)->backAD->Visible()) << "no flag: no video";
        // Tapping from the last card to the first separates tap order from card order: the
        // payments still follow the cards. The first amount is 0.0 and is requested like the
        // others.
        Tap(3 - i);
    }
    EXPECT_EQ(CashRequests(), inCardOrder) << "no weight to draw by: the cards in order";
}

}  // namespace
