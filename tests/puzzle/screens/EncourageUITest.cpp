#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "puzzle/board/ScoreSystem.h"
#include "puzzle/screens/EncourageUI.h"
#include "puzzle/screens/EncourageUICtrl.h"
#include "puzzle/screens/ScreenFixture.h"
#include "puzzle/screens/binders/G501_encourage/com_encourage.h"
#include "toolkit/Root.h"
#include "toolkit/Transition.h"

namespace {

using ProjectApp::GamePlayMsg;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using UI::G501_encourage::com_encourage;

class EncourageUITest : public BrixelTest::ScreenFixture {
  protected:
    ProjectApp::EncourageUICtrl* Ctrl() {
        return UICtrl<ProjectApp::EncourageUICtrl>("EncourageUICtrl");
    }
    // The praise words playing now on the toolkit's root, by transition name.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& child : Toolkit::Root::Instance()->Children()) {
            auto* praise = dynamic_cast<com_encourage*>(child.get());
            if (praise == nullptr || praise == Ctrl()->ui()->passUi) {
                continue;
            }
            for (Toolkit::Transition* t : {praise->tra_good, praise->tra_great,
                                           praise->tra_excellent, praise->tra_amazing}) {
                if (t->Playing()) {
                    names.push_back(t->name);
                }
            }
        }
        return names;
    }
    void ClearOf(int32_t size) { ToGame(GamePlayMsg::EliminateStart, std::any(size)); }
};

TEST_F(EncourageUITest, BigClearsArePraisedByTheirSize) {
    Play();
    PastStartDrop();
    prefs->Set(PreferencesField::exp, 0);
    struct Case {
        int32_t size;
        std::vector<std::string> praise;
    };
    const Case cases[] = {{9, {}},
                          {10, {"tra_good"}},
                          {12, {"tra_good"}},
                          {13, {"tra_great"}},
                          {15, {"tra_excellent"}},
                          {19, {"tra_excellent"}},
                          {20, {"tra_amazing"}},
                          {45, {"tra_amazing"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ClearOf(c.size);
        EXPECT_EQ(Playing(), c.praise);
        EXPECT_EQ(Ctrl()->ui()->PraiseCount(), static_cast<int32_t>(c.praise.size()));
        Run(2.0);  // the word is gone with its transition
        EXPECT_EQ(Ctrl()->ui()->PraiseCount(), 0);
        EXPECT_TRUE(Playing().empty());
    }
}

// The banner comes with the first clear that reaches the target, not again in that level, and
// goes at the next level's start; the title bar's flag shows and hides it.
TEST_F(EncourageUITest, StageClearBannerShowsOncePerLevel) {
    Play();
    PastStartDrop();
    ProjectApp::EncourageUI* screen = Ctrl()->ui();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->passUi, nullptr);
    prefs->Set(PreferencesField::exp, 0);
    ClearOf(3);
    EXPECT_FALSE(screen->HasShowPassUi());
    prefs->Set(PreferencesField::exp, ProjectApp::ScoreSystem::TargetScore());
    ClearOf(3);
    EXPECT_TRUE(screen->HasShowPassUi());
    EXPECT_TRUE(screen->passUi->tra_Pass->Playing());
    Run(1.0);
    EXPECT_FALSE(screen->passUi->tra_Pass->Playing());
    ClearOf(3);
    EXPECT_FALSE(screen->passUi->tra_Pass->Playing());  // not replayed

    ToScreens(UICtrlMsg::EncourageUI_ActivePassAni, std::any(false));
    EXPECT_FALSE(screen->HasShowPassUi());
    ToScreens(UICtrlMsg::EncourageUI_ActivePassAni);  // no flag: ignored
    EXPECT_FALSE(screen->HasShowPassUi());
    ToScreens(UICtrlMsg::EncourageUI_ActivePassAni, std::any(true));
    EXPECT_TRUE(screen->HasShowPassUi());
    ToGame(GamePlayMsg::EnterLevelBeforeAni);
    EXPECT_FALSE(screen->HasShowPassUi());

    // The end bonus that lifts the score over the target asks for the banner.
    ToScreens(UICtrlMsg::EncourageUI_PlayPassAni);
    EXPECT_TRUE(screen->HasShowPassUi());
}

// One loop outside the puzzle, none inside it, however often the player comes and goes.
TEST_F(EncourageUITest, LobbyFireworksLoopRunsOnlyOutsideThePuzzle) {
    ASSERT_NE(Ctrl()->timerInfo, nullptr);  // since the game start
    QuorelCore::TimerTaskPtr first = Ctrl()->timerInfo;
    Play();
    EXPECT_EQ(Ctrl()->timerInfo, nullptr);
    const auto& tasks = QuorelCore::TimerUtil::General()->timerTaskList;
    EXPECT_EQ(std::find(tasks.begin(), tasks.end(), first), tasks.end())
        << "the loop is still on its timer";
    ToCtrl(ProjectApp::CtrlMsg::MM_ExitCoreGame);
    ASSERT_NE(Ctrl()->timerInfo, nullptr);
    QuorelCore::TimerTaskPtr second = Ctrl()->timerInfo;
    ToCtrl(ProjectApp::CtrlMsg::MM_ExitCoreGame);
    EXPECT_EQ(Ctrl()->timerInfo, second);
    EXPECT_GE(second->interval, 2.0f);
    EXPECT_LE(second->interval, 5.0f);
    ToCtrl(ProjectApp::CtrlMsg::MM_EnterCoreGame);
    EXPECT_EQ(Ctrl()->timerInfo, nullptr);
    EXPECT_NE(Ctrl()->ui(), nullptr);
}

}  // namespace
