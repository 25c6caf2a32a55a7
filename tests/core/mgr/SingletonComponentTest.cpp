/*
 * Checks where component singletons place their objects and when they may be made again. Without a
 * framework root the object stays at the top of the scene; with one, plain singletons go directly
 * under it and managers share a group object. The last test destroys the instance before and after
 * a quit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/launch/AppObjConst.h"
#include "core/mgr/BaseComponentMgr.h"
#include "core/mgr/SingletonComponent.h"
#include "engine/ManualClock.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace {

namespace Sample {
class LonelySingleton : public QuorelCore::SingletonComponent<LonelySingleton> {
  public:
    // Counts calls per object, so a value of 1 means the hook ran once for this instance.
    void New() override { ++news; }
    int news = 0;
};
class SampleMgr : public QuorelCore::BaseComponentMgr<SampleMgr> {};
class OtherMgr : public QuorelCore::BaseComponentMgr<OtherMgr> {};
}  // namespace Sample

class SingletonComponentTest : public ::testing::Test {
  protected:
    // The runtime has to be started before a test asks for an instance, as that creates scene
    // objects.
    SingletonComponentTest() { runtime.Start("0_Main"); }
    ~SingletonComponentTest() override {
        // These references are static. They are cleared here, before the runtime member is
        // destroyed, so the next test starts without a framework root.
        QuorelCore::AppObjConst::EngineSingletonGo = nullptr;
        QuorelCore::AppObjConst::ComponentMgrGo = nullptr;
    }
    Engine::Runtime runtime{std::make_unique<Engine::ManualClock>()};
};

TEST_F(SingletonComponentTest, WithoutTheFrameworkRootTheObjectStaysARootNamedAfterTheClass) {
    Sample::LonelySingleton* instance = Sample::LonelySingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(Sample::LonelySingleton::Instance(), instance);
    EXPECT_EQ(instance->news, 1);
    EXPECT_EQ(instance->GetSceneObject()->Name(), "LonelySingleton");
    EXPECT_EQ(instance->GetSceneObject()->Parent(), nullptr);
}

TEST_F(SingletonComponentTest, ManagersJoinOneGroupUnderTheFrameworkRoot) {
    Engine::SceneObject* root = Engine::SceneObject::Create("[EngineSingleton]");
    // Must be set before the first Instance() call, which is when the parent is chosen.
    QuorelCore::AppObjConst::EngineSingletonGo = root;
    Sample::LonelySingleton* lonely = Sample::LonelySingleton::Instance();
    Sample::SampleMgr* mgr = Sample::SampleMgr::Instance();
    EXPECT_EQ(lonely->GetSceneObject()->Parent(), root);
    Engine::SceneObject* group = mgr->GetSceneObject()->Parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "[ComponentMgr]");
    EXPECT_EQ(group->Parent(), root);
    // The group is made on demand by the first manager and stored here, which lets the second
    // manager below join it instead of making its own.
    EXPECT_EQ(QuorelCore::AppObjConst::ComponentMgrGo.Get(), group);
    Sample::OtherMgr* other = Sample::OtherMgr::Instance();
    EXPECT_EQ(other->GetSceneObject()->Parent(), group);
}

TEST_F(SingletonComponentTest, DestroyedInstanceIsRemadeButNeverAfterQuit) {
    Sample::LonelySingleton* first = Sample::LonelySingleton::Instance();
    Engine::Object::DestroyImmediate(first->GetSceneObject());
    Sample::LonelySingleton* second = Sample::LonelySingleton::Instance();
    ASSERT_NE(second, nullptr);
    // The replacement is a new object with its own counter, so 1 shows that New() ran again for
    // it.
    EXPECT_EQ(second->news, 1);
    runtime.Quit();
    EXPECT_TRUE(Sample::LonelySingleton::IsAppQuit);
    // The quit notification asked for the object's destruction; once it is gone
    // no new one is made.
    Engine::Object::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ(Sample::LonelySingleton::Instance(), nullptr);
    Sample::LonelySingleton::IsAppQuit = false;  // for tests run later in this process
}

}  // namespace
