/*
 * Checks that WorldSpaceMgr keeps one root object under the framework root, adopts objects into it
 * and gives it up when destroyed. The fixture creates the framework root and calls Init before
 * each test.
 */
#include "presentation/screens/WorldSpaceMgr.h"

#include <gtest/gtest.h>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "engine/scene/SceneObject.h"

namespace {

using QuorelCore::AppObjConst;
using QuorelCore::WorldSpaceMgr;

class WorldSpaceMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    WorldSpaceMgrTest() {
        // The framework root has to exist before Init, which hangs the new root under it.
        AppObjConst::QuorelFrameGo = Engine::SceneObject::Create(AppObjConst::QuorelFrameGoName);
        WorldSpaceMgr::Instance()->Init();
    }
};

TEST_F(WorldSpaceMgrTest, InitMakesTheRootUnderTheFrameworkRoot) {
    Engine::SceneObject* root = AppObjConst::WorldSpaceGo.Get();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("[WorldSpace]", root->Name());
    EXPECT_EQ(AppObjConst::QuorelFrameGo.Get(), root->Parent());
    // A second Init makes no second root.
    WorldSpaceMgr::Instance()->Init();
    EXPECT_EQ(1u, AppObjConst::QuorelFrameGo.Get()->ChildCount());
}

TEST_F(WorldSpaceMgrTest, InKeepsTheLocalPlacement) {
    Engine::SceneObject* root = AppObjConst::WorldSpaceGo.Get();
    // With the root at x = 10, a kept local x of 1 gives world x 11. Keeping the world position
    // instead would turn the local x into -9.
    root->GetTransform().SetPosition({10, 0, 0});
    Engine::SceneObject* go = Engine::SceneObject::Create("Effect");
    go->GetTransform().SetLocalPosition({1, 2, 0});
    WorldSpaceMgr::Instance()->In(go);
    EXPECT_EQ(root, go->Parent());
    EXPECT_FLOAT_EQ(1, go->GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(11, go->GetTransform().Position().x);
}

TEST_F(WorldSpaceMgrTest, MaskIsSwitchedOnlyWhenThereIsOne) {
    WorldSpaceMgr* mgr = WorldSpaceMgr::Instance();
    mgr->InitWorldMask();
    EXPECT_EQ(nullptr, mgr->worldMask.Get());
    // Without a mask this call must simply do nothing.
    mgr->SetWorldMaskActive(false);
    Engine::SceneObject* mask = Engine::SceneObject::Create("Mask");
    mgr->worldMask = mask;
    mgr->SetWorldMaskActive(false);
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(WorldSpaceMgrTest, DestroyingTheManagerTakesTheRoot) {
    Engine::Object::Destroy(WorldSpaceMgr::Instance()->GetSceneObject());
    // Destroy takes effect with the frame, so the reference is checked after one has run.
    RunFrames(1);
    EXPECT_EQ(nullptr, AppObjConst::WorldSpaceGo.Get());
}

}  // namespace
