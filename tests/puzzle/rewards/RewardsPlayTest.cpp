#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/player/BlockType.h"
#include "data/tables/rewards/LongTermRewardVOModel.h"
#include "data/tables/rewards/RandomChest1VOModel.h"
#include "data/tables/rewards/SuperNew1VOModel.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GamePlayMsg.h"
#include "puzzle/board/GamePlayWorld.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/rewards/ChestUI.h"
#include "puzzle/rewards/LongTermRewardUI.h"
#include "puzzle/rewards/LongTermRewardUICtrl.h"
#include "puzzle/rewards/RandomChestUICtrl.h"
#include "puzzle/rewards/RewardFixture.h"
#include "puzzle/screens/PuzzleScreenUtil.h"
#include "puzzle/screens/binders/G502_randomChest/com_chest.h"
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"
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
    struct Round {
        Video bigClear;
        Video chest;
    };

    void SetUp() override {
        RewardFixture::SetUp();
        BrixelTest::LoadRows(*ProjectApp::Data::SuperNew1VOModel::Instance(),
                             R"([{"count":100,"coin":[50,51]}])");
        BrixelTest::LoadRows(*ProjectApp::Data::RandomChest1VOModel::Instance(),
                             R"([{"id":1,"type":1,"propId":0,"weight":3,"minCoins":10,
                                  "maxCoins":20,"coinLimit":100000},
                                 {"id":2,"type":2,"propId":2,"weight":1,"minCoins":0,
                                  "maxCoins":0,"coinLimit":0}])");
        BrixelTest::LoadRows(*ProjectApp::Data::LongTermRewardVOModel::Instance(),
                             R"([{"id":1,"level_complete":2,"reward":0.5},
                                 {"id":2,"level_complete":3,"reward":0.5},
                                 {"id":3,"level_complete":4,"reward":0.5}])");
        prefs->Set(PreferencesField::configFlag, true);
        Hear({UICtrlMsg::SuperEliminationUI_Open, UICtrlMsg::RandomChestUI_Open},
             {GamePlayMsg::CantEliminate, GamePlayMsg::NextLevel});
        EnterLevel();
    }

    ProjectApp::GamePlayWorld& World() { return *ProjectApp::GamePlayWorld::Instance(); }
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
                const bool row = y == 0;
                board.AddBlock(x, y, row ? 1 : 0,
                               row && x == 3 ? ProjectApp::Data::BlockType::Chest
                                             : ProjectApp::Data::BlockType::Normal);
            }
        }
    }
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

    void PlayRound(const Round& round) {
        const int chains = Count(game, GamePlayMsg::CantEliminate);
        const int levels = Count(game, GamePlayMsg::NextLevel);
        const int bigClearPaid = PaymentsFrom("SuperNew1");
        const int chestPaid = PaymentsFrom("RandomChest1");
        const int resets =
            ProjectApp::PuzzleScreenUtil::PropAt(prefs->Get(PreferencesField::propCount), 2);
        prefs->Set(PreferencesField::exp, 1000000);
        LayRound();
        ToGame(GamePlayMsg::BlockClick, QuorelCore::Payload(ProjectApp::Vector2Int{0, 0}));

        ASSERT_TRUE(RunUntil([this] { return RewardWindow() != nullptr; }, 5)) << "big clear";
        CommonCongratulationUI* bigClear = RewardWindow();
        SetVideo(round.bigClear);
        Click(bigClear->btn_first);
        Run(0.1);
        if (round.bigClear != Video::Watched) {
            EXPECT_EQ(PaymentsFrom("SuperNew1"), bigClearPaid) << "nothing for a failed video";
            Run(1.6);
            Click(bigClear->btn_second);
            Run(0.1);
        }
        EXPECT_EQ(PaymentsFrom("SuperNew1"),
                  bigClearPaid + (round.bigClear == Video::Watched ? 2 : 1));

        ASSERT_TRUE(RunUntil([this] { return ChestWindow() != nullptr; }, 5)) << "chest";
        ProjectApp::ChestUI* chest = ChestWindow();
        SetVideo(round.chest);
        Click(chest->ui->btn_get);
        Run(0.1);
        bool prop = false;
        if (round.chest != Video::Watched) {
            Click(chest->ui->btn_giveUp);
        } else {
            prop = chest->ui->cont_reward->SelectedIndex() == ProjectApp::ChestUI::PageProp;
        }
        ASSERT_TRUE(RunUntil(
            [this, chains] { return Count(game, GamePlayMsg::CantEliminate) > chains; }, 8))
            << "the chain reaches the dead-board check";
        const bool paidCoins = round.chest == Video::Watched && !prop;
        EXPECT_EQ(PaymentsFrom("RandomChest1"), chestPaid + (paidCoins ? 1 : 0));

        // The passed level's own chest, then the next level.
        ASSERT_TRUE(RunUntil([this] { return RewardWindow() != nullptr; }, 15)) << "pass chest";
        Run(1.6);
        SetVideo(Video::Refused);
        Click(RewardWindow()->btn_second);
        ASSERT_TRUE(
            RunUntil([this, levels] { return Count(game, GamePlayMsg::NextLevel) > levels; }, 15));
        PastStartDrop();
        EXPECT_EQ(ProjectApp::PuzzleScreenUtil::PropAt(prefs->Get(PreferencesField::propCount), 2),
                  resets + (prop ? 1 : 0));
    }

    // The long-term window from the top bar's gift: the reached level goal for a video.
    void CollectLevelGoal(Video answer) {
        const int paid = static_cast<int>(RequestsOf("C2S_update_spec_coin").size());
        const int index = prefs->longTermGpCardCurrentIndex();
        ToScreens(UICtrlMsg::LongTermRewardUI_Open);
        Run(0.5);
        auto* ctrl = UICtrl<ProjectApp::LongTermRewardUICtrl>("LongTermRewardUICtrl");
        ASSERT_NE(ctrl->ui(), nullptr);
        auto* goal = static_cast<UI::G503_longTermReward::com_taskItem*>(
            ctrl->ui()->_comProgress->dayTasksList->GetChildAt(0));
        SetVideo(answer);
        Click(goal->btn_getReward);
        Run(0.1);
        const bool watched = answer == Video::Watched;
        EXPECT_EQ(static_cast<int>(RequestsOf("C2S_update_spec_coin").size()),
                  paid + (watched ? 1 : 0));
        EXPECT_EQ(prefs->longTermGpCardCurrentIndex(), index + (watched ? 1 : 0));
        ctrl->CloseUI({});
        Run(0.5);
    }

    void PlayLevels();
};

void RewardsPlayTest::PlayLevels() {
    const std::vector<Round> rounds = {
        {Video::Watched, Video::Watched},      {Video::Refused, Video::Watched},
        {Video::FailedToLoad, Video::Refused}, {Video::Watched, Video::FailedToLoad},
        {Video::Refused, Video::Watched},      {Video::Watched, Video::Watched},
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i));
        PlayRound(rounds[i]);
        if (HasFatalFailure()) {
            return;
        }
        if (i < 3) {
            CollectLevelGoal(i == 1 ? Video::Refused : Video::Watched);
        }
    }
    EXPECT_EQ(Count(screens, UICtrlMsg::SuperEliminationUI_Open), 6);
    EXPECT_EQ(Count(screens, UICtrlMsg::RandomChestUI_Open), 6);
    EXPECT_EQ(Count(game, GamePlayMsg::CantEliminate), 6);
    EXPECT_EQ(prefs->superCount(), 6);
}

TEST_F(RewardsPlayTest, EveryRewardOfPlayIsPaidOnceForItsVideoAndTheChainAlwaysEnds) {
    PlayLevels();
}

TEST_F(RewardsPlayTest, OverTheHostsAdvertRoadEveryRewardIsPaidOnceForItsVideo) {
    UseHostVideos();
    PlayLevels();
}

}  // namespace
