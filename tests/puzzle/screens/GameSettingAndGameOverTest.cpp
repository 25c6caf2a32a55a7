/*
 * Checks the windows a player meets inside a level: the settings, the question they ask before an
 * exit or restart, and the game-over window. Each test starts in a running level, opens a window
 * by message and taps its buttons, then reads the results from the controllers, the preferences
 * and the messages recorded through Hear. A controller's ui() turns null once its window has
 * closed, so windows are fetched again after a tap. The outcome of a video is set in videoEarned
 * before the tap that asks for it, and videoTags shows whether one was asked.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/msg/CtrlMsg.h"
#include "data/tables/money/GpCardConstVOStatic.h"
#include "presentation/media/AudioMgr.h"
#include "presentation/windows/CommonWindowUI.h"
#include "presentation/windows/CommonWindowUICtrl.h"
#include "puzzle/board/BlockUnitEntity.h"
#include "puzzle/board/LevelEntity.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/board/Vector2Int.h"
#include "puzzle/screens/GameOverUI.h"
#include "puzzle/screens/GameOverUICtrl.h"
#include "puzzle/screens/GameSettingUI.h"
#include "puzzle/screens/GameSettingUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/TopBarUICtrl.h"
#include "puzzle/screens/binders/G005_gameOver/com_gameOver.h"
#include "puzzle/screens/binders/G006_gameSetting/btn_sound.h"
#include "puzzle/screens/binders/G006_gameSetting/com_gameSetting.h"
#include "toolkit/Button.h"
#include "toolkit/Config.h"
#include "toolkit/Controller.h"
#include "toolkit/TextField.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;

class InLevelWindowsTest : public BrixelTest::ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Play();
        PastStartDrop();
    }
    ProjectApp::GameSettingUICtrl* Settings() {
        return UICtrl<ProjectApp::GameSettingUICtrl>("GameSettingUICtrl");
    }
    ProjectApp::GameOverUICtrl* Over() {
        return UICtrl<ProjectApp::GameOverUICtrl>("GameOverUICtrl");
    }
    ProjectApp::CommonWindowUI* Question() {
        return UICtrl<ProjectApp::CommonWindowUICtrl>("CommonWindowUICtrl")->ui();
    }
    // Only for use while the settings are open, since it goes through their window. Fetch it anew
    // after a reopen: the parts belong to the window that was open at the time.
    UI::G006_gameSetting::com_gameSetting* SettingsCom() { return Settings()->ui()->ui; }
    UI::G005_gameOver::com_gameOver* OverCom() { return Over()->ui()->ui; }
    void OpenSettings() {
        ToScreens(UICtrlMsg::GameSettingUI_Open);
        RunFrames(1);
        ASSERT_NE(Settings()->ui(), nullptr);
    }
    void OpenGameOver() {
        ToScreens(UICtrlMsg::GameOverUI_Open);
        RunFrames(1);
        ASSERT_NE(Over()->ui(), nullptr);
    }

    // What listeners added in a test body saw; they may still be called in the tear-down.
    std::vector<std::string> order;
    std::vector<bool> openAtRestart;
};

TEST_F(InLevelWindowsTest, PauseOpensTheSettingsOnceAndItsButtonsCloseIt) {
    using Pick = Toolkit::Object* (*)(UI::G006_gameSetting::com_gameSetting&);
    // The button is picked from the window passed in, so each round taps the newly opened one. The
    // lambdas capture nothing, which is what lets them convert to the plain function pointer Pick.
    struct Case {
        const char* name;
        Pick button;
        int helpRequests;
    };
    const Case cases[] = {
        {"close",
         [](UI::G006_gameSetting::com_gameSetting& c) -> Toolkit::Object* { return c.btn_close; },
         0},
        {"continue",
         [](UI::G006_gameSetting::com_gameSetting& c) -> Toolkit::Object* {
             return c.btn_contiune;
         },
         0},
        {"help",
         [](UI::G006_gameSetting::com_gameSetting& c) -> Toolkit::Object* { return c.btn_help; },
         1},
    };
    Hear({UICtrlMsg::HelpUI_Open}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.clear();
        OpenSettings();
        ProjectApp::GameSettingUI* first = Settings()->ui();
        ToScreens(UICtrlMsg::GameSettingUI_Open);  // a second request is ignored
        EXPECT_EQ(Settings()->ui(), first);
        Click(c.button(*SettingsCom()));
        EXPECT_EQ(Settings()->ui(), nullptr);
        EXPECT_EQ(Count(screens, UICtrlMsg::HelpUI_Open), c.helpRequests);
        Run(1.0);
        // The help opened from the settings is closed with its OK for the next case.
        ToScreens(UICtrlMsg::HelpUI_Close);
        Run(0.5);
    }
}

// Either switch on counts as sound on: one tap turns both off; the next turns both on.
TEST_F(InLevelWindowsTest, SoundButtonSwitchesMusicAndEffectsTogether) {
    QuorelCore::AudioMgr* audio = QuorelCore::AudioMgr::Instance();
    struct Case {
        bool bgm;
        bool sfx;
        bool after;
    };
    // Index 1 of the switch means sound on. For {false, true} the button shows 1, and the tap
    // leaves both flags off, the button volume at 0 and the index at 0; only {false, false} turns
    // everything on.
    for (const Case& c : {Case{false, true, false}, Case{true, false, false},
                          Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.bgm) + std::to_string(c.sfx));
        audio->SetIsOpenBGM(c.bgm);
        audio->SetIsOpenEffect(c.sfx);
        Toolkit::Config::buttonSoundVolumeScale = c.sfx ? 1.0f : 0.0f;
        OpenSettings();
        EXPECT_EQ(SettingsCom()->btn_sound->cont_switch->SelectedIndex(), c.bgm || c.sfx ? 1 : 0);
        Click(SettingsCom()->btn_sound);
        EXPECT_EQ(audio->IsOpenBGM(), c.after);
        EXPECT_EQ(audio->IsOpenEffect(), c.after);
        EXPECT_EQ(Toolkit::Config::buttonSoundVolumeScale, c.after ? 1.0f : 0.0f);
        EXPECT_EQ(SettingsCom()->btn_sound->cont_switch->SelectedIndex(), c.after ? 1 : 0);
        // The next round's open request would be ignored if this window stayed open.
        Click(SettingsCom()->btn_close);
        Run(0.5);
    }
}

// YES leaves the puzzle before going back to the main screen and before the lobby opens, and
// closes the settings last; NO only closes the question.
TEST_F(InLevelWindowsTest, ExitAsksAndLeavesForTheLobbyInOrder) {
    OpenSettings();
    Click(SettingsCom()->btn_exit);
    RunFrames(1);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->text_title->Text(),
              ProjectApp::PuzzleScreenUtil::Translate("Exit to lobby"));
    Click(Question()->btn_negative);  // NO
    RunFrames(1);
    EXPECT_EQ(Question(), nullptr);
    ASSERT_NE(Settings()->ui(), nullptr);

    // Makes a listener that notes its name and whether the settings are open at that moment, such
    // as "exit+settings". It writes to a fixture member because it can run after the test body has
    // ended.
    auto note = [this](const char* what) {
        return QuorelCore::AppDispatcher::ListenerType::FromFunction([what, this](const std::any&) {
            order.push_back(std::string(what) + (Settings()->ui() != nullptr ? "+settings" : ""));
        });
    };
    // Added after the NO tap, so order holds only what follows from here on; an entry without the
    // suffix would mean the settings closed too early.
    QuorelCore::CtrlDispatcher::Instance()->AddListener(CtrlMsg::MM_ExitCoreGame, note("exit"));
    QuorelCore::CtrlDispatcher::Instance()->AddListener(CtrlMsg::MM_BackToMain, note("back"));
    QuorelCore::UICtrlDispatcher::Instance()->AddListener(UICtrlMsg::MM_MainUI_Open, note("lobby"));
    Click(SettingsCom()->btn_exit);
    RunFrames(1);
    ASSERT_NE(Question(), nullptr);
    Click(Question()->btn_positiveSmall);  // YES
    RunFrames(2);
    EXPECT_EQ(order,
              (std::vector<std::string>{"exit+settings", "back+settings", "lobby+settings"}));
    EXPECT_EQ(Settings()->ui(), nullptr);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(UICtrl<ProjectApp::TopBarUICtrl>("TopBarUICtrl")->ui(), nullptr);
}

TEST_F(InLevelWindowsTest, RestartNeedsAnEarnedVideoAndClosesBothWindowsFirst) {
    OpenSettings();
    Hear({}, {GamePlayMsg::RestartGame});
    // An unearned video must change nothing: the request is made, but both windows stay and no
    // restart is sent.
    videoEarned = false;
    Click(SettingsCom()->btn_restart);
    RunFrames(1);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->text_title->Text(), ProjectApp::PuzzleScreenUtil::Translate("RESTART"));
    // YES sits on the negative button here, the reverse of the exit question.
    Click(Question()->btn_negative);  // YES, with the video icon
    EXPECT_EQ(videoTags, std::vector<std::string>{"INGAME_RESTART"});
    EXPECT_NE(Question(), nullptr);
    EXPECT_NE(Settings()->ui(), nullptr);
    EXPECT_EQ(Count(game, GamePlayMsg::RestartGame), 0);

    // Runs while the restart message is being sent, so it sees which windows are open at that
    // point. A single false means that one restart came and both windows were already gone.
    QuorelCore::GameDispatcher::Instance()->AddListener(
        GamePlayMsg::RestartGame,
        QuorelCore::AppDispatcher::ListenerType::FromFunction([&](const std::any&) {
            openAtRestart.push_back(Question() != nullptr || Settings()->ui() != nullptr);
        }));
    videoEarned = true;
    Click(Question()->btn_negative);
    EXPECT_EQ(Count(game, GamePlayMsg::RestartGame), 1);
    EXPECT_EQ(openAtRestart, std::vector<bool>{false});
}

TEST_F(InLevelWindowsTest, GameOverShowsTheScoreAndGiveUpAfterADelay) {
    prefs->Set(PreferencesField::exp, 2468);
    prefs->Set(PreferencesField::curRevivalTimes, 0);
    OpenGameOver();
    EXPECT_EQ(OverCom()->text_scores->Text(), "2468");
    EXPECT_FALSE(OverCom()->btn_giveUp->Visible());
    // The button is still hidden at 1.4 s and shown at 1.6 s, which brackets the delay.
    Run(1.4);
    EXPECT_FALSE(OverCom()->btn_giveUp->Visible());
    Run(0.2);
    EXPECT_TRUE(OverCom()->btn_giveUp->Visible());

    // A second open request keeps the window.
    ProjectApp::GameOverUI* first = Over()->ui();
    ToScreens(UICtrlMsg::GameOverUI_Open);
    EXPECT_EQ(Over()->ui(), first);

    Hear({}, {GamePlayMsg::RestartGame});
    Click(OverCom()->btn_giveUp);
    EXPECT_EQ(Over()->ui(), nullptr);
    EXPECT_EQ(Count(game, GamePlayMsg::RestartGame), 1);
    EXPECT_NE(std::find(statistics.begin(), statistics.end(), "game_over_give_up"),
              statistics.end());
}

// At the limit the give-up button shows at once and the revive only toasts, asking no video.
TEST_F(InLevelWindowsTest, RevivesPastTheLimitAreRefused) {
    prefs->Set(PreferencesField::curRevivalTimes,
               ProjectApp::Data::GpCardConstVOStatic::revivalLimit);
    OpenGameOver();
    EXPECT_TRUE(OverCom()->btn_giveUp->Visible());
    Hear({}, {GamePlayMsg::RevivalLevel});
    // The log may already hold this line, so the check is for one more and not for a total.
    const int toasts = LogCount("The limit has been reached");
    Click(OverCom()->btn_absolutely);
    EXPECT_EQ(LogCount("The limit has been reached"), toasts + 1);
    EXPECT_TRUE(videoTags.empty());
    EXPECT_EQ(Count(game, GamePlayMsg::RevivalLevel), 0);
    EXPECT_NE(Over()->ui(), nullptr);
    EXPECT_EQ(prefs->curRevivalTimes(), ProjectApp::Data::GpCardConstVOStatic::revivalLimit);
}

TEST_F(InLevelWindowsTest, ClosingWithinTheDelayShowsNothingOfTheGoneWindow) {
    // Zero revives makes the window start the delayed show, which is still waiting when the close
    // comes.
    prefs->Set(PreferencesField::curRevivalTimes, 0);
    OpenGameOver();
    ToScreens(UICtrlMsg::GameOverUI_Close);
    Run(2.0);  // the delayed show finds the window gone (the sanitizer would see a stale button)
    EXPECT_EQ(Over()->ui(), nullptr);
    // A new window hides the button again and starts its own wait; the show left from the first
    // window must not reach it.
    OpenGameOver();
    EXPECT_FALSE(OverCom()->btn_giveUp->Visible());
}

TEST_F(InLevelWindowsTest, AReviveVideoNotEarnedLeavesTheWindow) {
    // Starting from 1 makes a wrong reset to 0 as visible as a wrong increment to 2. It has to
    // stay under the limit, or no video would be asked.
    prefs->Set(PreferencesField::curRevivalTimes, 1);
    OpenGameOver();
    Hear({}, {GamePlayMsg::RevivalLevel});
    videoEarned = false;
    Click(OverCom()->btn_absolutely);
    EXPECT_EQ(videoTags, std::vector<std::string>{"INGAME_REVIVAL"});
    EXPECT_NE(Over()->ui(), nullptr);
    EXPECT_EQ(prefs->curRevivalTimes(), 1);
    EXPECT_EQ(Count(game, GamePlayMsg::RevivalLevel), 0);
}

// A level played into a stuck board below its target ends in the game-over window; an earned
// revive closes it, counts the revive and replays the level.
TEST_F(InLevelWindowsTest, PlayingIntoGameOverAndReviving) {
    ProjectApp::GamePlayWorld* world = ProjectApp::GamePlayWorld::Instance();
    ProjectApp::LevelEntity& level = world->Level();
    level.ClearBlocks();
    // A full board with one pair on the bottom row at columns p and p + 1; those two columns
    // are laid one row off, so that once the pair is cleared and they fall, the board is a
    // checkerboard of two colours with no group left.
    const int p = 0;
    // Gives 3 for the pair, and elsewhere 1 or 2 by the parity of x + y, shifted by one in the two
    // falling columns. With p = 0, (0, 1) is 1 + (0 + 1 + 1) % 2 = 1 and (1, 1) is 2. After
    // dropping one row they lie at (0, 0) and (1, 0), next to (2, 0), which is 1, so the bottom
    // row goes on as 1, 2, 1, 2 and no neighbours match.
    auto colour = [p](int x, int y) {
        if (y == 0 && (x == p || x == p + 1)) {
            return 3;
        }
        const bool falls = x == p || x == p + 1;
        return 1 + (x + y + (falls ? 1 : 0)) % 2;
    };
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            level.AddBlock(x, y, static_cast<uint8_t>(colour(x, y)),
                           ProjectApp::Data::BlockType::Normal);
            if (!level.ExistBlock(x, y)) {
                level.GetBlock({x, y})->Show(true);
            }
        }
    }
    prefs->Set(PreferencesField::curRevivalTimes, 0);
    // Starting from no score keeps the single pair and the end bonus below the target, so the
    // stuck board leads to game over.
    prefs->Set(PreferencesField::exp, 0);
    // Hear comes before the tap so that nothing is missed on the way; the counts also go into the
    // failure text below, to show which way the level went.
    Hear({UICtrlMsg::GameOverUI_Open, UICtrlMsg::PassRewardUI_Open, UICtrlMsg::PropPushUI_Open,
          UICtrlMsg::CongratulationUI_Open},
         {GamePlayMsg::RevivalLevel, GamePlayMsg::EnterLevelBeforeAni});
    // Clears the two blocks of colour 3 at (0, 0) and (1, 0), the only move the test makes.
    ToGame(GamePlayMsg::BlockClick, std::any(ProjectApp::Vector2Int{p, 0}));
    // Stops at the first frame with the window open. The bound lets a level that never ends fail
    // at the assertion instead of hanging.
    for (int i = 0; i < 3000 && Over()->ui() == nullptr; ++i) {
        RunFrames(1);
    }
    ASSERT_NE(Over()->ui(), nullptr)
        << "the stuck board did not end in game over: offers "
        << Count(screens, UICtrlMsg::PropPushUI_Open) << ", bonus "
        << Count(screens, UICtrlMsg::PassRewardUI_Open) << ", chest "
        << Count(screens, UICtrlMsg::CongratulationUI_Open) << ", game over "
        << Count(screens, UICtrlMsg::GameOverUI_Open) << ", score " << prefs->exp() << " of "
        << ProjectApp::ScoreSystem::TargetScore() << "\n"
        << [this] {
               // gtest evaluates streamed text only when the assertion fails, so the log is
               // searched only then.
               std::string lines;
               for (const std::string& t : Log().Texts()) {
                   if (t.find("[LevelEntity]") != std::string::npos ||
                       t.find("[GamePlayWorld]") != std::string::npos) {
                       lines += t + "\n";
                   }
               }
               return lines;
           }();
    // The end bonus was shown on the way.
    EXPECT_EQ(Count(screens, UICtrlMsg::PassRewardUI_Open), 1);
    EXPECT_EQ(Count(screens, UICtrlMsg::GameOverUI_Open), 1);
    EXPECT_EQ(OverCom()->text_scores->Text(), std::to_string(prefs->exp()));

    // videoEarned is left as the fixture sets it; this path needs an earned video.
    Click(OverCom()->btn_absolutely);
    EXPECT_EQ(videoTags, std::vector<std::string>{"INGAME_REVIVAL"});
    EXPECT_EQ(Over()->ui(), nullptr);
    EXPECT_EQ(prefs->curRevivalTimes(), 1);
    EXPECT_EQ(Count(game, GamePlayMsg::RevivalLevel), 1);
    Run(1.0);
    EXPECT_GE(Count(game, GamePlayMsg::EnterLevelBeforeAni), 1);
    // The replay starts from the score the level began with, so points won in the lost try are
    // gone.
    EXPECT_EQ(prefs->exp(), prefs->levelStartScores());
}

}  // namespace
