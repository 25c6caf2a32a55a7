#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/bus/AppDispatcher.h"
#include "core/bus/DataDispatcher.h"
#include "core/msg/AppMsg.h"
#include "data/TableRows.h"
#include "data/player/Preferences.h"
#include "data/player/PreferencesRecords.h"
#include "data/tables/rewards/LongDayReward1VOModel.h"
#include "data/tables/rewards/LongDayReward2VOModel.h"
#include "engine/scene/SceneObject.h"
#include "presentation/BaseUI.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/BoardRewardGate.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/TopBarUI.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "puzzle/screens/binders/G001_topBar/com_topBar.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Group.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::DayTaskDate;

class TopBarUITest : public BrixelTest::ScreenFixture {
  protected:
    ProjectApp::TopBarUICtrl* Ctrl() { return UICtrl<ProjectApp::TopBarUICtrl>("TopBarUICtrl"); }
    ProjectApp::TopBarUI* Bar() { return Ctrl()->ui(); }
    UI::G001_topBar::com_topBar* Com() { return Bar()->ui; }
    Toolkit::Button* PropButton(int id) { return Bar()->mPropBtns[static_cast<std::size_t>(id)]; }

    void SetProps(std::vector<int32_t> counts, std::vector<int32_t> uses) {
        prefs->Replace(PreferencesField::propCount,
                       std::make_shared<std::vector<int32_t>>(std::move(counts)));
        prefs->Replace(PreferencesField::curPropTimes,
                       std::make_shared<std::vector<int32_t>>(std::move(uses)));
    }
    // The day-task rows of both tables: points 100, colour 3 x 20, groups of 6 or more x 2, and a
    // points task whose row carries a condition (it can never match).
    static void LoadDayRows() {
        constexpr const char* rows = R"([
          {"id":1,"daytaskType":1,"daytaskDec":"a","daytaskCompleteinfo":[100],"dayrewardType":0,"dayreward":50},
          {"id":2,"daytaskType":2,"daytaskDec":"b","daytaskCompleteinfo":[20,3],"dayrewardType":1,"dayreward":0.5},
          {"id":3,"daytaskType":3,"daytaskDec":"c","daytaskCompleteinfo":[2,6],"dayrewardType":0,"dayreward":80},
          {"id":4,"daytaskType":1,"daytaskDec":"d","daytaskCompleteinfo":[10,7],"dayrewardType":0,"dayreward":9}
        ])";
        BrixelTest::LoadRows(*ProjectApp::Data::LongDayReward1VOModel::Instance(), rows);
        BrixelTest::LoadRows(*ProjectApp::Data::LongDayReward2VOModel::Instance(), rows);
    }
    const std::vector<DayTaskDate>& Tasks() {
        return *prefs->Get(PreferencesField::dayTaskDateList);
    }
    static DayTaskDate Progress(int32_t type, int32_t amount, int32_t combo) {
        DayTaskDate d;
        d.daytaskType = type;
        d.daytaskComplete = amount;
        d.combo = combo;
        return d;
    }

    // What listeners added in a test body saw; they may still be called in the tear-down.
    std::vector<bool> worldAtBarOpen;
    int saves = 0;
};

// The bar is open (and heard as opened) before the money module makes the world; leaving the
// puzzle closes it and coming back makes a new one.
TEST_F(TopBarUITest, EnteringOpensTheBarBeforeTheWorldExistsAndLeavingClosesIt) {
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::UIEvent_UIOpen,
        QuorelCore::AppDispatcher::ListenerType::FromFunction([this](const std::any& payload) {
            const auto* ui = std::any_cast<QuorelCore::BaseUI*>(&payload);
            if (ui != nullptr && (*ui)->uiName == "TopBarUI") {
                worldAtBarOpen.push_back(Engine::SceneObject::Find("[GamePlay]") != nullptr);
            }
        }));
    Play();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(worldAtBarOpen, std::vector<bool>{false});
    ProjectApp::TopBarUI* first = Bar();

    ToCtrl(ProjectApp::CtrlMsg::MM_ExitCoreGame);
    RunFrames(1);
    EXPECT_EQ(Bar(), nullptr);
    ToCtrl(ProjectApp::CtrlMsg::MM_EnterCoreGame);
    RunFrames(1);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_NE(Bar(), first);
    // Opening an open bar keeps it.
    ProjectApp::TopBarUI* second = Bar();
    ToScreens(UICtrlMsg::TopBarUI_Open);
    EXPECT_EQ(Bar(), second);
}

TEST_F(TopBarUITest, RefreshWritesCountsLevelTargetAndScore) {
    Play();
    SetProps({3, 0, 12, 1}, {0, 0, 0, 0});
    prefs->Set(PreferencesField::curLevel, 7);
    prefs->Set(PreferencesField::exp, 4321);
    ToScreens(UICtrlMsg::TopBarUI_Update);
    EXPECT_EQ(PropButton(0)->Title(), "x3");
    EXPECT_EQ(PropButton(1)->Title(), "x0");
    EXPECT_EQ(PropButton(2)->Title(), "x12");
    EXPECT_EQ(PropButton(3)->Title(), "x1");
    EXPECT_EQ(Com()->text_level->Text(), ProjectApp::PuzzleScreenUtil::Translate("Level") + ":7");
    EXPECT_EQ(Com()->text_target->Text(),
              ProjectApp::PuzzleScreenUtil::Translate("Target") + ":" +
                  std::to_string(ProjectApp::ScoreSystem::TargetScore()));
    EXPECT_EQ(Com()->text_score->Text(), "4321");
}

// A count-up starts from the number on screen: the second one, started half way through the
// first, goes on from the value shown then.
TEST_F(TopBarUITest, ScoreCountsUpFromTheNumberShown) {
    Play();
    PastStartDrop();
    prefs->Set(PreferencesField::exp, 0);
    ToScreens(UICtrlMsg::TopBarUI_Update);
    prefs->Set(PreferencesField::exp, 1000);
    ToScreens(UICtrlMsg::TopBarUI_Update, std::any(true));
    Run(0.5);
    const int32_t middle = std::stoi(Com()->text_score->Text());
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 1000);
    prefs->Set(PreferencesField::exp, 2000);
    ToScreens(UICtrlMsg::TopBarUI_Update, std::any(true));
    RunFrames(1);
    const int32_t next = std::stoi(Com()->text_score->Text());
    EXPECT_GE(next, middle);
    EXPECT_LT(next, 1200);
    Run(2.2);
    EXPECT_EQ(Com()->text_score->Text(), "2000");
}

// The prop buttons, tapped through the toolkit: stock and the per-game limit decide.
TEST_F(TopBarUITest, PropTapsStartCancelRefuseOrAskForTheWindow) {
    Play();
    PastStartDrop();
    SetProps({1, 0, 2, 1}, {0, 0, 50, 0});
    Hear({UICtrlMsg::GetPropWindowUI_Open},
         {GamePlayMsg::StartUseProp, GamePlayMsg::CancelUseProp});

    Click(PropButton(0));
    ASSERT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
    EXPECT_EQ(std::any_cast<int32_t>(game.back().payload), 0);
    EXPECT_EQ(Ctrl()->mUsingPropIndex, 0);

    // The same button again cancels and starts nothing.
    Click(PropButton(0));
    EXPECT_EQ(Count(game, GamePlayMsg::CancelUseProp), 1);
    EXPECT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
    EXPECT_EQ(Ctrl()->mUsingPropIndex, -1);

    // No brush in stock, under the limit: the get-prop window for the brush.
    Click(PropButton(1));
    ASSERT_EQ(Count(screens, UICtrlMsg::GetPropWindowUI_Open), 1);
    EXPECT_EQ(std::any_cast<int32_t>(screens.back().payload), 1);

    // Resets in stock but the game's limit used: the toast only.
    const int toasts = LogCount("The limit has been reached");
    Click(PropButton(2));
    EXPECT_EQ(LogCount("The limit has been reached"), toasts + 1);
    EXPECT_EQ(Count(game, GamePlayMsg::StartUseProp), 1);
    EXPECT_EQ(Count(screens, UICtrlMsg::GetPropWindowUI_Open), 1);
}

TEST_F(TopBarUITest, ATapOnAnotherPropCancelsTheFirstThenChecksTheSecond) {
    Play();
    PastStartDrop();
    SetProps({1, 1, 1, 1}, {0, 0, 0, 0});
    Hear({}, {GamePlayMsg::StartUseProp, GamePlayMsg::CancelUseProp});
    Click(PropButton(0));
    Click(PropButton(1));
    ASSERT_EQ(game.size(), 3u);
    EXPECT_EQ(game[1].id, GamePlayMsg::CancelUseProp);
    EXPECT_EQ(game[2].id, GamePlayMsg::StartUseProp);
    EXPECT_EQ(std::any_cast<int32_t>(game[2].payload), 1);
}

// Hint and pulse per prop: reset shows neither; every pulse ends at scale 1.
TEST_F(TopBarUITest, PropInUseShowsItsHintAndPulseUntilItsUseEnds) {
    Play();
    PastStartDrop();
    struct Case {
        int32_t id;
        bool hint;
        const char* title;
    };
    for (const Case& c : {Case{0, true, "Hammer"}, Case{1, true, "Brush"}, Case{3, true, "Meteor"},
                          Case{2, false, ""}}) {
        SCOPED_TRACE(c.id);
        Bar()->OnPropClick(nullptr);  // not a prop button: nothing
        Ctrl()->mUsingPropIndex = -1;
        ToGame(GamePlayMsg::StartUseProp, std::any(c.id));
        EXPECT_EQ(Com()->com_hintBox->Visible(), c.hint);
        if (c.hint) {
            EXPECT_EQ(Com()->com_hintBox->text_title->Text(),
                      ProjectApp::PuzzleScreenUtil::Translate(c.title));
            Run(0.1);
            EXPECT_GT(PropButton(c.id)->ScaleX(), 0.94f);
            EXPECT_LT(PropButton(c.id)->ScaleX(), 1.0f);
        }
        ToGame(GamePlayMsg::CancelUseProp);
        EXPECT_FALSE(Com()->com_hintBox->Visible());
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(PropButton(i)->ScaleX(), 1.0f) << i;
        }
        EXPECT_EQ(Ctrl()->mUsingPropIndex, -1);
        Run(1.0);
    }
}

// The meteor's flights start at the meteor button's icon, set before the prop system hears the
// start.
TEST_F(TopBarUITest, StartingAPropSetsTheMeteorStartFirst) {
    Play();
    PastStartDrop();
    ProjectApp::GameSettingConst::MeteorPos = {99, 99, 99};
    ToGame(GamePlayMsg::StartUseProp, std::any(int32_t{2}));
    EXPECT_LT(ProjectApp::GameSettingConst::MeteorPos.x, 10.0f);
    EXPECT_LT(ProjectApp::GameSettingConst::MeteorPos.y, 0.0f);
    EXPECT_EQ(LogCount("meteor pos ("), 1);
}

// Overlapping clears keep the prop buttons from taking touches until both have ended; a level
// start clears the count.
TEST_F(TopBarUITest, ClearsInProgressBlockThePropButtons) {
    Play();
    PastStartDrop();
    auto opaque = [this] {
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            n += PropButton(i)->Opaque() ? 1 : 0;
        }
        return n;
    };
    ASSERT_EQ(opaque(), 4);
    ToGame(GamePlayMsg::EliminateStart, std::any(int32_t{3}));
    ToGame(GamePlayMsg::EliminateStart, std::any(int32_t{4}));
    EXPECT_EQ(opaque(), 0);
    EXPECT_EQ(Com()->text_getScore->Text(),
              "4 " + ProjectApp::PuzzleScreenUtil::Translate("combos"));
    ToGame(GamePlayMsg::EliminateEnd);
    EXPECT_EQ(opaque(), 0);
    ToGame(GamePlayMsg::EliminateEnd);
    EXPECT_EQ(opaque(), 4);

    ToGame(GamePlayMsg::EliminateStart, std::any(int32_t{3}));
    ToGame(GamePlayMsg::EnterLevelBeforeAni);
    EXPECT_EQ(Ctrl()->mEliminatingCnt, 0);
    EXPECT_EQ(opaque(), 4);
    EXPECT_FALSE(Com()->groupPropBtn->Visible());  // hidden during the intro
    Run(3.0);
    EXPECT_TRUE(Com()->groupPropBtn->Visible());
}

// The counter runs while the bar is closed.
TEST_F(TopBarUITest, ClearCounterCountsWhileTheBarIsClosed) {
    Play();
    ToCtrl(ProjectApp::CtrlMsg::MM_ExitCoreGame);
    ToGame(GamePlayMsg::EliminateStart, std::any(int32_t{3}));
    EXPECT_EQ(Ctrl()->mEliminatingCnt, 1);
    ToGame(GamePlayMsg::EliminateEnd);
    EXPECT_EQ(Ctrl()->mEliminatingCnt, 0);
}

// Score numbers fly from each popped block and go back to the pool; a null payload is ignored.
TEST_F(TopBarUITest, FlyingNumbersReuseTheirTextFields) {
    Play();
    PastStartDrop();
    using Config = ProjectApp::BlockUnitEntity::EliminateConfig;
    ToGame(GamePlayMsg::EliminateEach, std::any());
    EXPECT_EQ(Bar()->FlyingTextCount(), 0);
    for (int i = 0; i < 3; ++i) {
        ToGame(GamePlayMsg::EliminateEach, std::any(Config({i, 2}, 10, uint8_t{2})));
    }
    ToGame(GamePlayMsg::EliminateFinalEach, std::any(Config({2, 2}, 30, uint8_t{2})));
    EXPECT_EQ(Bar()->FlyingTextCount(), 4);
    EXPECT_EQ(Bar()->mTextFieldPool.CountAll(), 4);
    Run(2.0);
    EXPECT_EQ(Bar()->FlyingTextCount(), 0);
    ToGame(GamePlayMsg::EliminateEach, std::any(Config({5, 5}, 10, uint8_t{1})));
    EXPECT_EQ(Bar()->mTextFieldPool.CountAll(), 4);
}

// The list is built at entry from the rows in force, then advanced per type and condition, cut
// at the goal and queued for saving whenever it changes.
TEST_F(TopBarUITest, DayTasksAreBuiltAtEntryAndAdvancedByTheirConditions) {
    LoadDayRows();
    prefs->Replace(PreferencesField::dayTaskDateList, std::make_shared<std::vector<DayTaskDate>>());
    Play();
    ASSERT_EQ(Tasks().size(), 4u);
    EXPECT_EQ(Tasks()[1].combo, 3);
    EXPECT_EQ(Tasks()[1].daytaskRewardType, 1);
    EXPECT_EQ(Tasks()[2].combo, 6);
    EXPECT_EQ(Tasks()[3].combo, 7);
    QuorelCore::DataDispatcher::Instance()->AddListener(
        "Preferences_dayTaskDateList", QuorelCore::DataDispatcher::ListenerType::FromFunction(
                                           [this](const std::any&) { ++saves; }));

    struct Step {
        DayTaskDate progress;
        std::vector<int32_t> complete;
        std::vector<int32_t> finished;
        bool saved;
    };
    const Step steps[] = {
        {Progress(1, 60, 0), {60, 0, 0, 0}, {0, 0, 0, 0}, true},
        {Progress(2, 8, 2), {60, 0, 0, 0}, {0, 0, 0, 0}, false},  // another colour
        {Progress(2, 8, 3), {60, 8, 0, 0}, {0, 0, 0, 0}, true},
        {Progress(3, 1, 5), {60, 8, 0, 0}, {0, 0, 0, 0}, false},  // group too small
        {Progress(3, 1, 6), {60, 8, 1, 0}, {0, 0, 0, 0}, true},
        {Progress(3, 1, 9), {60, 8, 2, 0}, {0, 0, 1, 0}, true},
        {Progress(3, 1, 9), {60, 8, 2, 0}, {0, 0, 1, 0}, false},   // finished: stays at the goal
        {Progress(1, 70, 0), {100, 8, 2, 0}, {1, 0, 1, 0}, true},  // cut at the goal
    };
    for (const Step& step : steps) {
        const int before = saves;
        ToScreens(UICtrlMsg::LongTermRewardReach, std::any(step.progress));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Tasks()[i].daytaskComplete, step.complete[i]) << i;
            EXPECT_EQ(Tasks()[i].finishState, step.finished[i]) << i;
        }
        EXPECT_EQ(saves > before, step.saved);
    }
    // Not a day task: ignored.
    ToScreens(UICtrlMsg::LongTermRewardReach, std::any(int32_t{5}));
    EXPECT_EQ(Tasks()[0].daytaskComplete, 100);
}

TEST_F(TopBarUITest, ATaskWithoutARowIsNeverAdvancedAndTheListIsNotRebuilt) {
    LoadDayRows();
    auto list = std::make_shared<std::vector<DayTaskDate>>();
    for (int i = 0; i < 6; ++i) {
        DayTaskDate task;
        task.daytaskType = 1;
        list->push_back(task);
    }
    prefs->Replace(PreferencesField::dayTaskDateList, list);
    Play();
    ASSERT_EQ(Tasks().size(), 6u);
    ToScreens(UICtrlMsg::LongTermRewardReach, std::any(Progress(1, 5, 0)));
    EXPECT_EQ(Tasks()[0].daytaskComplete, 5);
    EXPECT_EQ(Tasks()[4].daytaskComplete, 0);
    EXPECT_EQ(Tasks()[5].daytaskComplete, 0);
}

// A finished, uncollected task lights the gift; with the gift switch off only one paying coins.
TEST_F(TopBarUITest, GiftButtonAnimatesWhileSomethingCanBeCollected) {
    LoadDayRows();
    prefs->Replace(PreferencesField::dayTaskDateList, std::make_shared<std::vector<DayTaskDate>>());
    const auto saved = ProjectApp::BoardRewardGate::GiftSwitch;
    ProjectApp::BoardRewardGate::GiftSwitch = [] { return false; };
    Play();
    Toolkit::Transition* gift = Com()->btn_gift->tra_gift;
    EXPECT_FALSE(gift->Playing());
    // The cash task finished: nothing to collect while cash is off.
    ToScreens(UICtrlMsg::LongTermRewardReach, std::any(Progress(2, 20, 3)));
    RunFrames(2);
    EXPECT_FALSE(gift->Playing());
    EXPECT_EQ(Com()->btn_gift->taskFinishState->SelectedIndex(), 0);
    // The coin task finished.
    ToScreens(UICtrlMsg::LongTermRewardReach, std::any(Progress(1, 100, 0)));
    RunFrames(2);
    EXPECT_TRUE(gift->Playing());
    EXPECT_EQ(Com()->btn_gift->taskFinishState->SelectedIndex(), 1);
    EXPECT_EQ(Com()->btn_gift->giftState->SelectedIndex(), 0);
    // Collected: the animation stops and the button is upright again.
    (*prefs->Get(PreferencesField::dayTaskDateList))[0].getreward = 1;
    RunFrames(2);
    EXPECT_FALSE(gift->Playing());
    EXPECT_FLOAT_EQ(Com()->btn_gift->Rotation(), 0.0f);
    ProjectApp::BoardRewardGate::GiftSwitch = saved;
}

}  // namespace
