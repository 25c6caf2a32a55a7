/*
 * Plays the end of a passed level through to the chest in the real reward window and checks when
 * its collect button appears, what a press pays and how the shown number falls. PassLevel drives
 * the world to the frame in which the chest opens; the tests then step time from there and press
 * through the callbacks in the recorded payload. Two static hooks of the money gate are replaced,
 * one to hold coin flights back and one to stand in for the money module's window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/startup/UIMgrRegister.h"
#include "engine/storage/Resources.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/UIMgr.h"
#include "presentation/windows/CommonCongratulateData.h"
#include "presentation/windows/CommonCongratulationUI.h"
#include "presentation/windows/CommonCongratulationUICtrl.h"
#include "puzzle/board/GameSettingConst.h"
#include "puzzle/board/WorldFixture.h"
#include "puzzle/board/WorldMoneyGate.h"
#include "toolkit/Button.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CommonCongratulateData;
using ProjectApp::CommonCongratulationUI;
using ProjectApp::GameSettingConst;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;

// Rows with no group: the level ends at once on the dead-board check.
constexpr std::array<const char*, 10> StuckBoard = {
    "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
    "0000000000", "0000000000", "0000000000", "0000000000", "1234500000"};

// The level chest in the game's own reward window (its package and bindings, the screen
// manager running), reached by passing a level. The coin flight is held until a test lands it,
// so the window stays open as it does while coins fly.
class LevelChestTest : public BrixelTest::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ProjectApp::UIMgrRegister::AutoRegisterBinder();
        QuorelCore::UIMgr* mgr = QuorelCore::UIMgr::Instance();
        mgr->RegisterCommonPackages({"A000_common", "A001_commonModule"});
        mgr->Init();
        QuorelCore::CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        // The window is set up before the world is made, so it is ready when a level's end asks
        // for it.
        window.ctrlName = "CommonCongratulationUICtrl";
        window.Init();
        ProjectApp::WorldMoneyGate::ShowCoinFlight = [this](int32_t, std::function<void()> landed) {
            flights.push_back(std::move(landed));
        };
        MakeWorld();
        PastStartDrop();
    }
    void TearDown() override {
        // The hooks are static and hold references to the fixture or to a test's local variables,
        // so they must be emptied before those are gone.
        ProjectApp::WorldMoneyGate::ShowCoinFlight = nullptr;
        ProjectApp::WorldMoneyGate::ShowCongratulation = nullptr;
        window.Dispose();
        WorldFixture::TearDown();
    }

    // Passes the level on a stuck board and plays its end until the chest opens.
    CommonCongratulationUI* PassLevel() {
        prefs->Set(PreferencesField::isFailedPushed, true);
        prefs->Set(PreferencesField::exp, 5000);
        Lay(StuckBoard);
        world->CheckCantEliminate();
        // Single frames are run so that the return falls on the frame of the opening, from which
        // the button delay is measured. opened lets a second call wait for a new window, and 1000
        // frames, ten seconds, bound the wait if none comes.
        for (int i = 0; i < 1000 && Count(screens, UICtrlMsg::CongratulationUI_Open) == opened;
             ++i) {
            RunFrames(1);
        }
        ++opened;
        return window.ui();
    }
    const CommonCongratulateData& Data() const {
        return **std::any_cast<std::shared_ptr<CommonCongratulateData>>(
            Last(screens, UICtrlMsg::CongratulationUI_Open));
    }
    static int Shown(const CommonCongratulationUI& ui) { return std::stoi(ui.text_reward->Text()); }

    ProjectApp::CommonCongratulationUICtrl window;
    std::vector<std::function<void()>> flights;
    int opened = 0;
};

TEST_F(LevelChestTest, CollectIsHiddenForItsFirstSecondAndAHalfOpen) {
    CommonCongratulationUI* ui = PassLevel();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->btn_second, nullptr);
    EXPECT_TRUE(ui->btn_first->Visible());
    EXPECT_FALSE(ui->btn_second->Visible());
    // The two checks bracket the delay by 0.05 s on either side.
    RunFor(GameSettingConst::BtnDuration - 0.05);
    EXPECT_FALSE(ui->btn_second->Visible());
    RunFor(0.1);
    EXPECT_TRUE(ui->btn_second->Visible());
}

TEST_F(LevelChestTest, AnEarlierWindowsDelayDoesNotShowTheNextWindowsCollect) {
    PassLevel();
    RunFor(1.0);
    QuorelCore::UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CongratulationUI_Close);
    RunFor(0.2);
    // Another chest opens before the first one's delay is over.
    world->ShowPassCoinReward([] {});
    CommonCongratulationUI* next = window.ui();
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->isClose);
    // The second window opened 1.2 s after the first, so this is 1.7 s on the first window's
    // clock, past its delay of a second and a half, but just 0.5 s on its own.
    RunFor(0.5);
    EXPECT_FALSE(next->btn_second->Visible()) << "shown by the closed window's delay";
    RunFor(GameSettingConst::BtnDuration);
    EXPECT_TRUE(next->btn_second->Visible());
}

TEST_F(LevelChestTest, CollectPaysOnceAndTheNumberFallsFromTheDoubleToTheSingleInHalfASecond) {
    CommonCongratulationUI* ui = PassLevel();
    ASSERT_NE(ui, nullptr);
    const int shown = std::stoi(Data().rewardNumber);
    ASSERT_EQ(shown % 2, 0);
    const int single = shown / 2;
    RunFor(GameSettingConst::BtnDuration + 0.1);
    Data().secondBtnData->cb(window);
    Data().secondBtnData->cb(window);
    ASSERT_EQ(flights.size(), 1u) << "COLLECT pays once";
    std::vector<int> seen;
    // Sixty frames are 0.6 s, a little longer than the fall. With 300 shown, the number goes down
    // to 150 by frame 50, is strictly between the two at index 25 and must not rise on the way.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        seen.push_back(Shown(*ui));
    }
    EXPECT_LE(seen.front(), shown);
    EXPECT_GT(seen.front(), single);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i], seen[i - 1]) << "frame " << i;
    }
    // 100 frames a second: over by frame 50, and there it stays.
    EXPECT_GT(seen[25], single);
    EXPECT_LT(seen[25], shown);
    EXPECT_EQ(seen[51], single);
    EXPECT_EQ(seen.back(), single);

    // Landing the held flight is what finishes the chest: the level changes and is listed as
    // collected.
    flights.front()();
    EXPECT_EQ(prefs->curLevel(), 2);
    EXPECT_EQ(*prefs->Get(PreferencesField::fetchedPassRewardLevel), std::vector<int32_t>{1});
}

}  // namespace

// The money module ends the chest either way; declined cash pays no coins in its place.
TEST_F(LevelChestTest, TheMoneyModulesWindowEndsTheLevelWhetherTheCashIsTakenOrDeclined) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        std::function<void(bool)> finish;
        ProjectApp::WorldMoneyGate::ShowCongratulation =
            [&finish](std::shared_ptr<CommonCongratulateData>, std::function<void(bool)> done) {
                finish = std::move(done);
            };
        const int32_t level = prefs->curLevel();
        prefs->Set(PreferencesField::isFailedPushed, true);
        // The second round plays level 2 in the same world, so the score grows with the level to
        // stay past the target.
        prefs->Set(PreferencesField::exp, 5000 * level);
        Lay(StuckBoard);
        world->CheckCantEliminate();
        for (int i = 0; i < 1000 && !finish; ++i) {
            RunFrames(1);
        }
        ASSERT_TRUE(finish) << "the chest went through the money module";
        finish(taken);
        RunFrames(2);
        EXPECT_EQ(prefs->curLevel(), level + 1);
        EXPECT_TRUE(flights.empty()) << "no coin flight";
        // This road does not go through the coin chest, so the level is not listed as collected,
        // whether the cash is taken or not.
        EXPECT_TRUE(prefs->Get(PreferencesField::fetchedPassRewardLevel)->empty());
        PastStartDrop();
    }
}
