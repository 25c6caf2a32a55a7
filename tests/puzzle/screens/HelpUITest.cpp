#include <gtest/gtest.h>

#include <any>

#include "puzzle/board/LevelEntity.h"
#include "puzzle/screens/HelpUI.h"
#include "puzzle/screens/HelpUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/binders/G007_help/com_help.h"
#include "toolkit/Button.h"

namespace {

using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;

class HelpUITest : public BrixelTest::ScreenFixture {
  protected:
    ProjectApp::HelpUICtrl* Ctrl() { return UICtrl<ProjectApp::HelpUICtrl>("HelpUICtrl"); }
    static std::size_t Blocks() {
        return ProjectApp::GamePlayWorld::Instance()->Level().GetAllCell().size();
    }
};

// The first new game waits for the help: no board until 0.3 s after OK; OK records the
// tutorial, so the next new game starts without it.
TEST_F(HelpUITest, FirstNewGameWaitsForTheHelpAndTheNextDoesNot) {
    prefs->Set(PreferencesField::hasPropTutorial, false);
    prefs->Set(PreferencesField::isStartNewGame, true);
    Hear({}, {ProjectApp::GamePlayMsg::EnterLevelBeforeAni});
    Play();
    ASSERT_NE(Ctrl()->ui(), nullptr);
    EXPECT_NE(Ctrl()->mTask, nullptr);
    Run(2.0);
    EXPECT_EQ(Blocks(), 0u);
    EXPECT_EQ(Ctrl()->ui()->ui->btn_ok->Title(), ProjectApp::PuzzleScreenUtil::Translate("OK"));
    Click(Ctrl()->ui()->ui->btn_ok);
    EXPECT_TRUE(prefs->hasPropTutorial());
    EXPECT_EQ(Ctrl()->ui(), nullptr);
    Run(0.2);
    EXPECT_EQ(Count(game, ProjectApp::GamePlayMsg::EnterLevelBeforeAni), 0);
    Run(0.3);
    EXPECT_EQ(Count(game, ProjectApp::GamePlayMsg::EnterLevelBeforeAni), 1);
    Run(3.0);
    EXPECT_GT(Blocks(), 0u);

    PastStartDrop();
    ToGame(ProjectApp::GamePlayMsg::RestartGame);
    RunFrames(2);
    EXPECT_EQ(Ctrl()->ui(), nullptr);
}

// Opened from the settings (no step): closing records the tutorial all the same; a second open
// request keeps the one screen.
TEST_F(HelpUITest, HelpWithoutAStepRecordsTheTutorialWhenClosed) {
    Play();
    PastStartDrop();
    prefs->Set(PreferencesField::hasPropTutorial, false);
    ToScreens(UICtrlMsg::HelpUI_Open);
    RunFrames(1);
    ProjectApp::HelpUI* first = Ctrl()->ui();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Ctrl()->mTask, nullptr);
    ToScreens(UICtrlMsg::HelpUI_Open);
    EXPECT_EQ(Ctrl()->ui(), first);
    ToScreens(UICtrlMsg::HelpUI_Close);
    EXPECT_EQ(Ctrl()->ui(), nullptr);
    EXPECT_TRUE(prefs->hasPropTutorial());
}

}  // namespace
