/*
 * Drives MMCtrl through the control dispatcher and follows the one game object it keeps in
 * AppObjConst::GamePlayGo. The first enter message creates the object, the exit message
 * deactivates it, and a second enter message must bring back the same object.
 */
#include <gtest/gtest.h>

#include "core/app/AppObjConst.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "money/model/MMCtrl.h"
#include "puzzle/board/WorldFixture.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::GamePlayWorld;
using QuorelCore::AppObjConst;

class MMCtrlTest : public BrixelTest::WorldFixture {
  protected:
    void TearDown() override {
        // The controller made this world, so its object is handed to gamePlay before the base
        // teardown runs.
        gamePlay = AppObjConst::GamePlayGo.Get();
        WorldFixture::TearDown();
        ctrl.Dispose();
    }
    void Send(uint32_t id) { QuorelCore::CtrlDispatcher::Instance()->Dispatch(id); }
    ProjectApp::MMCtrl ctrl;
};

TEST_F(MMCtrlTest, ThePlayRequestMakesTheWorldOnceAndLaterOnlyReactivatesIt) {
    ctrl.Init();
    EXPECT_FALSE(AppObjConst::GamePlayGo);
    Send(CtrlMsg::MM_EnterCoreGame);
    Engine::SceneObject* first = AppObjConst::GamePlayGo.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "[GamePlay]");
    ASSERT_NE(first->GetComponent<GamePlayWorld>(), nullptr);
    EXPECT_EQ(prefs->curLevel(), 1) << "the first activation starts a game";
    // The fixture's helpers work on world, so it must be set before PastStartDrop.
    world = first->GetComponent<GamePlayWorld>();
    PastStartDrop();

    Send(CtrlMsg::MM_ExitCoreGame);
    EXPECT_FALSE(first->ActiveSelf());
    Send(CtrlMsg::MM_EnterCoreGame);
    EXPECT_EQ(AppObjConst::GamePlayGo.Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(GamePlayWorld::Instance(), first->GetComponent<GamePlayWorld>());
    // A game in progress is resumed with the continue question.
    EXPECT_EQ(Count(screens, ProjectApp::UICtrlMsg::MM_CommonWindowUI_Open), 1);
}

}  // namespace
