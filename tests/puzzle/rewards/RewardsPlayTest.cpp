/*
 * Drives the puzzle through game and screen messages and checks rewards by comparing recorded
 * server requests before and after a step. PlayRound takes one level from the laid board through
 * the big-clear window, the random chest, the dead-board check and the passed level's chest to the
 * next level. PlayLevels repeats it over a table of video answers and collects level goals in
 * between. The derived fixture runs TakeGift ahead of a round, while the board is still uncleared.
 * Messages and requests pile up over a test, so the helpers work with differences from counts
 * taken at their start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/BlockType.h"
#include "data/tables/app/AppCommonVOStatic.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "data/tables/rewards/PassLevelRewardVOModel.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/LongTermRewardUI.h"
#include "puzzle/rewards/LongTermRewardUICtrl.h"
#include "puzzle/rewards/PassLevelRewardUI.h"
#include "puzzle/rewards/PassLevelRewardUICtrl.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/rewards/RewardFixture.h"
#include "puzzle/screens/FlightItemUI.h"
#include "puzzle/screens/FlightItemUICtrl.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G105_passLevel/com_passLevelReward.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
#include "puzzle/screens/binders/MM307_FlightReward/com_Item.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"

namespace {

using ProjectApp::CommonCongratulationUI;
using ProjectApp::CommonCongratulationUICtrl;
using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;

// Levels played in the whole game on the manual clock with the seeded generator: every level is
// laid as one row of ten blocks of one colour with a chest block among them, so its one clear
// hands the big-clear chest and the random chest to the after-clear chain, whose dead-board
// check then ends the level; a passed level's chest is collected and the next level begins.
// Each reward is answered by a scripted video: watched, refused or failed to load.
class RewardsPlayTest : public BrixelTest::RewardFixture {
  protected:
    // Scripted video answers for one level: the first for the big-clear window, the second for the
    // random chest.
    struct Round {
        Video bigClear;
        Video chest;
    };

    // The reward tables and the flag are in place before EnterLevel starts the play that reads
    // them.
    void SetUp() override {
        RewardFixture::SetUp();
        // A single band reaching to 100 chests keeps the six chests of a test in the same row, so
        // the band cannot run out during play.
        BrixelTest::LoadRows(*ProjectApp::Data::SuperNew1VOModel::Instance(),
                             R"([{"count":100,"coin":[50,51]}])");
        // Row 1 gives coins and row 2 gives one prop with id 2, at weights 3 to 1. Both kinds can
        // come up, so PlayRound has to read from the window which one was drawn.
        BrixelTest::LoadRows(*ProjectApp::Data::RandomChest1VOModel::Instance(),
                             R"([{"id":1,"type":1,"propId":0,"weight":3,"minCoins":10,
                                  "maxCoins":20,"coinLimit":100000},
                                 {"id":2,"type":2,"propId":2,"weight":1,"minCoins":0,
                                  "maxCoins":0,"coinLimit":0}])");
        BrixelTest::LoadRows(*ProjectApp::Data::LongTermRewardVOModel::Instance(),
                             R"([{"id":1,"level_complete":2,"reward":0.5},
                                 {"id":2,"level_complete":3,"reward":0.5},
                                 {"id":3,"level_complete":4,"reward":0.5}])");
        // With this flag on, the big-clear chest is priced from SuperNew1, the table name
        // PaymentsFrom looks for.
        prefs->Set(PreferencesField::configFlag, true);
        // Only messages named here are recorded for Count: the first list goes to the screens
        // record, the second to the game record.
        Hear({UICtrlMsg::SuperEliminationUI_Open, UICtrlMsg::RandomChestUI_Open},
             {GamePlayMsg::CantEliminate, GamePlayMsg::NextLevel});
        EnterLevel();
    }

    ProjectApp::GamePlayWorld& World() { return *ProjectApp::GamePlayWorld::Instance(); }
    // Gives the shared reward window only while it is open and not closing, and null otherwise.
    // The big clear and the passed level's chest both use this window, so a closing one must not
    // be taken for the next.
    CommonCongratulationUI* RewardWindow() {
        auto* ctrl = UICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
        CommonCongratulationUI* ui = ctrl != nullptr ? ctrl->ui() : nullptr;
        return ui != nullptr && !ui->isClose && ui->isOpen ? ui : nullptr;
    }
    ProjectApp::ChestUI* ChestWindow() {
        return UICtrl<ProjectApp::RandomChestUICtrl>("RandomChestUICtrl")->chestUi();
    }

    // The level's board: the bottom row, ten blocks of colour 1, the fourth a chest block.
    void LayRound() {
        ProjectApp::LevelEntity& board = World().Level();
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // The 90 cells above the bottom row get colour 0, which leaves that row as the one
                // group to clear.
                const bool row = y == 0;
                board.AddBlock(x, y, row ? 1 : 0,
                               row && x == 3 ? ProjectApp::Data::BlockType::Chest
                                             : ProjectApp::Data::BlockType::Normal);
            }
        }
    }
    // Counts payment requests that name the table, either as the first element of conf_pos or,
    // failing that, in the from field. A request that names it in both places still counts once.
    int PaymentsFrom(std::string_view table) const {
        int n = 0;
        for (const Request& request : Payments()) {
            const auto& data = request.json["data"];
            const bool positioned =
                data["conf_pos"].is_array() && data["conf_pos"][0].get<std::string>() == table;
            n += positioned || data["from"].get<std::string>() == table ? 1 : 0;
        }
        return n;
    }

    // Plays one level and checks its payments on the way. The steps follow the order in which the
    // chain opens its windows, and each wait has a time limit, so a stalled chain fails the test
    // instead of hanging it. The method returns void because the ASSERT macros leave it early.
    void PlayRound(const Round& round) {
        // Baselines for this round. The records hold the earlier rounds too, so the checks below
        // look for growth and not for fixed totals.
        const int chains = Count(game, GamePlayMsg::CantEliminate);
        const int levels = Count(game, GamePlayMsg::NextLevel);
        const int bigClearPaid = PaymentsFrom("SuperNew1");
        const int chestPaid = PaymentsFrom("RandomChest1");
        const int resets =
            ProjectApp::PuzzleScreenUtil::PropAt(prefs->Get(PreferencesField::propCount), 2);
        // Set anew in each round and ahead of the click, because the round goes on to expect the
        // passed level's chest.
        prefs->Set(PreferencesField::exp, 1000000);
        LayRound();
        // The click on the corner block clears the whole row, the chest block at x 3 included.
        ToGame(GamePlayMsg::BlockClick, QuorelCore::Payload(ProjectApp::Vector2Int{0, 0}));

        ASSERT_TRUE(RunUntil([this] { return RewardWindow() != nullptr; }, 5)) << "big clear";
        bool declined = false;
        // The window may come up as a cash offer instead of coins. That case is settled by closing
        // it, and the coin checks below are then left out.
        ASSERT_NO_FATAL_FAILURE(DeclineCash(declined));
        if (declined) {
            ++declinedBigClears;
            EXPECT_EQ(PaymentsFrom("SuperNew1"), bigClearPaid) << "no coins for declined cash";
        } else {
            CommonCongratulationUI* bigClear = RewardWindow();
            SetVideo(round.bigClear);
            Click(bigClear->btn_first);
            Run(0.1);
            // A refused or failed video leaves the window open and unpaid. The second button
            // appears about 1.5 seconds after opening, so the test runs 1.6 seconds more before it
            // collects the single amount.
            if (round.bigClear != Video::Watched) {
                EXPECT_EQ(PaymentsFrom("SuperNew1"), bigClearPaid) << "nothing for a failed video";
                Run(1.6);
                Click(bigClear->btn_second);
                Run(0.1);
            }
            // A watched video pays the double as two requests of the single amount, while the
            // plain collect sends one. From 3 earlier payments the count goes to 5 or to 4.
            EXPECT_EQ(PaymentsFrom("SuperNew1"),
                      bigClearPaid + (round.bigClear == Video::Watched ? 2 : 1));
        }

        ASSERT_TRUE(RunUntil([this] { return ChestWindow() != nullptr; }, 5)) << "chest";
        ProjectApp::ChestUI* chest = ChestWindow();
        SetVideo(round.chest);
        Click(chest->ui->btn_get);
        Run(0.1);
        bool prop = false;
        // Without a watched video the chest gives nothing and has to be given up for the chain to
        // go on. With one, the controller page tells whether a prop or coins were drawn.
        if (round.chest != Video::Watched) {
            Click(chest->ui->btn_giveUp);
        } else {
            prop = chest->ui->cont_reward->SelectedIndex() == ProjectApp::ChestUI::PageProp;
        }
        // The chain has to get here whatever the two answers were, since this check is what ends
        // the level.
        ASSERT_TRUE(RunUntil(
            [this, chains] { return Count(game, GamePlayMsg::CantEliminate) > chains; }, 8))
            << "the chain reaches the dead-board check";
        // A prop is no payment: it raises the prop count checked at the end of the round. Only a
        // watched video with a coin prize adds a RandomChest1 request.
        const bool paidCoins = round.chest == Video::Watched && !prop;
        EXPECT_EQ(PaymentsFrom("RandomChest1"), chestPaid + (paidCoins ? 1 : 0));

        // The passed level's own chest, then the next level.
        ASSERT_TRUE(RunUntil([this] { return RewardWindow() != nullptr; }, 15)) << "pass chest";
        // The flag is set afresh here, so the answer for the big clear does not carry over to this
        // window.
        ASSERT_NO_FATAL_FAILURE(DeclineCash(declined));
        if (!declined) {
            // The same wait for the second button as above. The collect has to carry the play on
            // even though videos are now refused.
            Run(1.6);
            SetVideo(Video::Refused);
            Click(RewardWindow()->btn_second);
        }
        ASSERT_TRUE(
            RunUntil([this, levels] { return Count(game, GamePlayMsg::NextLevel) > levels; }, 15));
        PastStartDrop();
        // Read only after the next level has begun, so a prop given at any point of the round is
        // counted, and one given twice would show.
        EXPECT_EQ(ProjectApp::PuzzleScreenUtil::PropAt(prefs->Get(PreferencesField::propCount), 2),
                  resets + (prop ? 1 : 0));
    }

    // A reward window offered as cash is declined: neither the cash nor the coins it replaced
    // are paid, and no coin window comes back.
    void DeclineCash(bool& declined) {
        // A visible close button marks the cash offer; the coin window does not show it. The
        // result goes back through the reference so the caller can skip its coin steps.
        declined = RewardWindow()->btn_close->Visible();
        if (!declined) {
            return;
        }
        // Both kinds of request are counted before the close, because earlier rewards may have
        // sent some already.
        const int cashPaid = static_cast<int>(RequestsOf("C2S_update_spec_coin").size());
        const int coinsPaid = static_cast<int>(RequestsOf("C2S_update_credit").size());
        Click(RewardWindow()->btn_close);
        // Three seconds give a replacement window or a late payment time to show up before the
        // checks that there is none.
        Run(3.0);
        EXPECT_EQ(RewardWindow(), nullptr) << "no coin window in place of the declined cash";
        EXPECT_EQ(static_cast<int>(RequestsOf("C2S_update_spec_coin").size()), cashPaid)
            << "declined cash is not paid";
        EXPECT_EQ(static_cast<int>(RequestsOf("C2S_update_credit").size()), coinsPaid)
            << "nor are the coins it replaced";
    }
    // Raised only for the big clear. Chests declined as cash do not raise superCount, so
    // PlayLevels subtracts them: one declined of six leaves 5.
    int declinedBigClears = 0;

    // The long-term window from the top bar's gift: the reached level goal for a video.
    void CollectLevelGoal(Video answer) {
        // A watched video must send exactly one cash request and move the index by one; any other
        // answer changes neither. The amount itself is not checked here.
        const int paid = static_cast<int>(RequestsOf("C2S_update_spec_coin").size());
        const int index = prefs->longTermGpCardCurrentIndex();
        ToScreens(UICtrlMsg::LongTermRewardUI_Open);
        Run(0.5);
        auto* ctrl = UICtrl<ProjectApp::LongTermRewardUICtrl>("LongTermRewardUICtrl");
        ASSERT_NE(ctrl->ui(), nullptr);
        // The first entry of the list is the goal in force, so the same position serves again
        // after the index has moved on.
        auto* goal = static_cast<UI::G503_longTermReward::com_taskItem*>(
            ctrl->ui()->_comProgress->dayTasksList->GetChildAt(0));
        SetVideo(answer);
        Click(goal->btn_getReward);
        Run(0.1);
        const bool watched = answer == Video::Watched;
        EXPECT_EQ(static_cast<int>(RequestsOf("C2S_update_spec_coin").size()),
                  paid + (watched ? 1 : 0));
        EXPECT_EQ(prefs->longTermGpCardCurrentIndex(), index + (watched ? 1 : 0));
        // Closed before the next round so that the window does not lie over the board when the row
        // is clicked.
        ctrl->CloseUI({});
        Run(0.5);
    }

    void PlayLevels();
};

void RewardsPlayTest::PlayLevels() {
    // The six rounds mix the answers of both windows. The third, for example, expects one
    // SuperNew1 request from the plain collect and none from RandomChest1, unless its big clear
    // comes as cash.
    const std::vector<Round> rounds = {
        {Video::Watched, Video::Watched},      {Video::Refused, Video::Watched},
        {Video::FailedToLoad, Video::Refused}, {Video::Watched, Video::FailedToLoad},
        {Video::Refused, Video::Watched},      {Video::Watched, Video::Watched},
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        PlayRound(rounds[i]);
        // A failed ASSERT leaves only PlayRound, so the loop has to stop here itself; later rounds
        // would start from a half-played level.
        if (HasFatalFailure()) {
            return;
        }
        // The goals are tried after the first three rounds, with the second refused. The goal left
        // unpaid then is the one collected after the third round.
        if (i < 3) {
            CollectLevelGoal(i == 1 ? Video::Refused : Video::Watched);
        }
    }
    // Both chest windows are asked for once a round, whatever the answers, and the chain ends once
    // a round.
    EXPECT_EQ(Count(screens, UICtrlMsg::SuperEliminationUI_Open), 6);
    EXPECT_EQ(Count(screens, UICtrlMsg::RandomChestUI_Open), 6);
    EXPECT_EQ(Count(game, GamePlayMsg::CantEliminate), 6);
    EXPECT_EQ(prefs->superCount(), 6 - declinedBigClears);
}

TEST_F(RewardsPlayTest, EveryRewardOfPlayIsPaidOnceForItsVideoAndTheChainAlwaysEnds) {
    PlayLevels();
}

// Same rounds and expectations as above; the switch to the host's videos comes before the first
// one is asked for.
TEST_F(RewardsPlayTest, OverTheHostsAdvertRoadEveryRewardIsPaidOnceForItsVideo) {
    UseHostVideos();
    PlayLevels();
}

// The same play with the flying gift open over the puzzle: at the start of each level the test
// waits for the gift to fly, taps it, opens cards of the surprise window with scripted videos
// (over the host's advert road, where the cards' videos go) and closes it, then clears the
// level as above. Cards 2 to 4 ask for a video; card 1 opens at once.
class RewardsPlayGiftTest : public RewardsPlayTest {
  protected:
    // One tap on a card, numbered from 0, so card 0 is the one that opens without a video. The
    // last field says whether the tap must send a cash request: card 0 pays even when videos are
    // refused.
    struct Pick {
        int card;
        Video answer;
        bool pays;
    };
    struct GiftRound {
        std::vector<Pick> picks;
        // Taken after the picks (all four open): it pays once more and closes the window.
        bool bonus = false;
    };

    void SetUp() override {
        RewardsPlayTest::SetUp();
        UseHostVideos();
        // Adds to the messages recorded by the base SetUp, whose counts the final checks still
        // use.
        Hear({UICtrlMsg::MM_PassLevelRewardUI_Open}, {});
        // The two ends of each range are equal, which fixes the amounts. The bonus of 0.2 expected
        // in TakeGift comes from this row.
        ProjectApp::Data::PassLevelRewardVOModel::Instance()->OnConfigParser(
            QuorelCore::Json::parse(
                R"([{"rewardSum": 1000000, "smallPaypal": [0.05, 0.05], "bigPaypal": [0.50, 0.50],
                 "samllAmazon": [0.10, 0.10], "bigAmazon": [0.30, 0.30],
                 "boxRewardWeight": [40, 30, 20, 10], "isNeedWeight": 0,
                 "isHaveReward": [0, 1, 1, 1], "bonusPaypal": 0.2, "bonusAmazon": 0.1,
                 "bonusWeight": 1}])"));
        // Short gift timings, restarted by reopening the gift's screen.
        using ProjectApp::Data::AppCommonVOStatic;
        AppCommonVOStatic::bigGiftTime1 = 3;
        AppCommonVOStatic::bigGiftTime2 = 3;
        AppCommonVOStatic::bigGift1TimeOrGift2Time = 0;
        ToScreens(UICtrlMsg::FilghtItemUI_Close);
        ToScreens(UICtrlMsg::FilghtItemUI_Open);
    }

    ProjectApp::FlightItemUICtrl* Flight() {
        return UICtrl<ProjectApp::FlightItemUICtrl>("FlightItemUICtrl");
    }
    ProjectApp::PassLevelRewardUICtrl* Surprise() {
        return UICtrl<ProjectApp::PassLevelRewardUICtrl>("PassLevelRewardUICtrl");
    }
    static int CashPaid() { return static_cast<int>(RequestsOf("C2S_update_spec_coin").size()); }
    // Needs at least one cash request on record, since it reads the last one. The callers use it
    // after a payment has been checked.
    static float LastCashChange() {
        return RequestsOf("C2S_update_spec_coin").back().json["data"]["change"].get<float>();
    }
    // The open screens that keep taps off the board (the fixture's reconnect screen among them).
    static int WorldBlockers() { return QuorelCore::UIMgr::Instance()->closeWorldRaycastRefCount; }

    // Takes one gift from its flight to the closed surprise window and checks the cash after every
    // tap. It must run before PlayRound clears the level.
    void TakeGift(const GiftRound& round) {
        ASSERT_NE(Flight()->ui(), nullptr) << "the gift's screen stays open over the puzzle";
        ASSERT_TRUE(RunUntil([this] { return Flight()->ui()->IsHasReward(); }, 8)) << "gift flies";
        const int opens = Count(screens, UICtrlMsg::MM_PassLevelRewardUI_Open);
        // Other screens may already cover the board, so the window is checked by one cover more
        // while it is open and by the old number after it has closed.
        const int blockers = WorldBlockers();
        Click(Flight()->ui()->flightAnim->btn_getReward);
        EXPECT_EQ(Count(screens, UICtrlMsg::MM_PassLevelRewardUI_Open), opens + 1);
        EXPECT_FALSE(Flight()->ui()->IsHasReward()) << "the taken gift is gone";
        ProjectApp::PassLevelRewardUI* window = Surprise()->ui();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(WorldBlockers(), blockers + 1) << "the board is covered";
        // The cards are tapped only once the window reports that it is ready.
        ASSERT_TRUE(RunUntil([window] { return window->IsReady(); }, 5));

        for (const Pick& pick : round.picks) {
            SCOPED_TRACE("card " + std::to_string(pick.card));
            const int paid = CashPaid();
            const int opened = window->count();
            ASSERT_FALSE(Surprise()->passItemDataQueue.empty());
            // Prizes go by the order of opening and not by card: the front of the queue is what
            // the next opened card pays. It is read before the tap, as a paid card uses it up.
            const float prize = Surprise()->passItemDataQueue.front().reward;
            SetVideo(pick.answer);
            Click(window->Card(pick.card));
            Run(1.0);
            // A card that did not pay stays closed and can be tried again, as card 1 is in the
            // second gift: refused first, then watched and paid.
            ASSERT_EQ(CashPaid(), paid + (pick.pays ? 1 : 0));
            EXPECT_EQ(window->count(), opened + (pick.pays ? 1 : 0));
            if (pick.pays) {
                EXPECT_FLOAT_EQ(LastCashChange(), prize);
            }
        }
        const int paid = CashPaid();
        if (round.bonus) {
            // The bonus is tapped only with every card open, which also means the four card
            // payments are already on record.
            ASSERT_EQ(window->count(), ProjectApp::PassLevelRewardUI::Cards);
            // Its landing closes the window at once, so it takes one tap.
            Click(window->ui->btn_rewardItem);
            Run(0.2);
            EXPECT_EQ(CashPaid(), paid + 1) << "the bonus, once";
            EXPECT_FLOAT_EQ(LastCashChange(), 0.2f);
        } else {
            Click(window->ui->btn_close);
            Run(0.5);
            EXPECT_EQ(CashPaid(), paid) << "closing pays nothing more";
        }
        // Two more frames let the close finish before the controller, the screen manager and the
        // prize queue are checked for leftovers.
        RunFrames(2);
        EXPECT_EQ(Surprise()->HeldUI(), nullptr);
        EXPECT_FALSE(QuorelCore::UIMgr::Instance()->IsExistUI(ProjectApp::PassLevelRewardUI::Name));
        EXPECT_TRUE(Surprise()->passItemDataQueue.empty());
        EXPECT_EQ(WorldBlockers(), blockers) << "the window no longer covers the board";
    }
};

TEST_F(RewardsPlayGiftTest, TheFlyingGiftsCardsArePaidOnceForTheirVideosAndPlayGoesOn) {
    using V = Video;
    // The first gift pays two of four taps, the second pays four cards and the bonus, the third
    // pays nothing, and the fourth is closed without a tap.
    const std::vector<GiftRound> gifts = {
        {{{0, V::Watched, true},
          {1, V::Watched, true},
          {2, V::Refused, false},
          {3, V::FailedToLoad, false}}},
        {{{1, V::Refused, false},
          {1, V::Watched, true},
          {0, V::Refused, true},
          {3, V::FailedToLoad, false},
          {3, V::Watched, true},
          {2, V::Watched, true}},
         true},
        {{{2, V::FailedToLoad, false}, {3, V::Refused, false}}},
        {{}},
    };
    // Read with the same index as the gifts, so the two lists must have the same length.
    const std::vector<Round> rounds = {{V::Watched, V::Refused},
                                       {V::Refused, V::Watched},
                                       {V::FailedToLoad, V::Watched},
                                       {V::Watched, V::FailedToLoad}};
    int cardsPaid = 0;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        // The count is taken around TakeGift alone, which keeps any cash sent during the round out
        // of the card total.
        const int paid = CashPaid();
        TakeGift(gifts[i]);
        if (HasFatalFailure()) {
            return;
        }
        cardsPaid += CashPaid() - paid;
        PlayRound(rounds[i]);
        if (HasFatalFailure()) {
            return;
        }
    }
    // Two cards from the first gift, then four cards and the bonus from the second.
    EXPECT_EQ(cardsPaid, 2 + 5);
    EXPECT_EQ(Count(screens, UICtrlMsg::MM_PassLevelRewardUI_Open), 4);
    EXPECT_EQ(Count(game, GamePlayMsg::CantEliminate), 4);
    EXPECT_EQ(Count(game, GamePlayMsg::NextLevel), 4);
}

}  // namespace
