#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "puzzle/screens/GameScene.h"
#include "puzzle/screens/ScreenFixture.h"

namespace {

// The play scene as it would run if entered: its caption at 0, its empty preload completing the
// bar, then its show line; after leaving, a completed bar no longer reaches it.
class GameSceneTest : public BrixelTest::ScreenFixture {};

TEST_F(GameSceneTest, EnteringLoadsNothingAndShowsItselfOnceTheBarCompletes) {
    ProjectApp::GameScene scene;
    EXPECT_EQ(scene.SceneIdx(), 2);
    EXPECT_EQ(scene.PreLoadId(), 2);
    ASSERT_NE(scene.GetLoader(), nullptr);
    EXPECT_EQ(scene.GetLoader(), scene.GetLoader());
    captions.clear();
    percents.clear();
    scene.OnEnter();
    EXPECT_EQ(captions, std::vector<std::string>{"加载玩法"});
    scene.OnSwitchSceneComplete({});
    Run(3.0);
    EXPECT_EQ(LogCount("[GameScene]ShowScene"), 1);

    scene.OnLeave();
    EXPECT_TRUE(scene.preLoadAssetDict.empty());
    QuorelCore::AppDispatcher::Instance()->Dispatch(
        QuorelCore::AppMsg::UI_LoadingUIProgressComplete);
    EXPECT_EQ(LogCount("[GameScene]ShowScene"), 1);
    scene.Dispose();
}

}  // namespace
