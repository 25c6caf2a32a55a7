/*
 * Checks when SingletonComponent creates its scene object, where that object hangs and when the
 * instance goes away. A singleton hangs directly under the root or names a group through
 * ParentRootName; the first member makes the group and later ones join it. The tests compare an
 * object's parent with the fixture's Root and Group lookups and with the records in AppObjConst.
 */
#include "core/mgr/SingletonComponent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "EngineSingletonFixture.h"
#include "core/app/AppObjConst.h"
#include "core/mgr/BaseComponentMgr.h"
#include "core/mgr/TestMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace {

using Engine::SceneObject;
using QuorelCore::AppObjConst;

// Counts its New calls; hangs directly under "[EngineSingleton]".
class LooseSingleton : public QuorelCore::SingletonComponent<LooseSingleton> {
  public:
    void New() override { ++newCount; }
    // It is not reset between tests, so they compare it with a value taken beforehand.
    static inline int newCount = 0;
};

// Each N is a class of its own, with its own instance and group, so one test can use several side
// by side. The group must be set before the first Instance call, because the parent is chosen at
// creation.
template <int N>
class GroupedSingleton : public QuorelCore::SingletonComponent<GroupedSingleton<N>> {
  public:
    static inline std::string_view group;
    std::optional<std::string_view> ParentRootName() const override { return group; }
};

class OtherMgr : public QuorelCore::BaseComponentMgr<OtherMgr> {};

class SingletonComponentTest : public BrixelTest::EngineSingletonFixture {};

TEST_F(SingletonComponentTest, FirstUseCreatesOneNamedObjectAndCallsNewOnce) {
    const int before = LooseSingleton::newCount;
    LooseSingleton* instance = LooseSingleton::Instance();
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ(instance, LooseSingleton::Instance());
    EXPECT_EQ(before + 1, LooseSingleton::newCount);
    EXPECT_EQ("LooseSingleton", instance->GetSceneObject()->Name());
    EXPECT_EQ(instance, instance->GetSceneObject()->GetComponent<LooseSingleton>());
}

TEST_F(SingletonComponentTest, WithoutGroupTheObjectHangsDirectlyUnderEngineSingleton) {
    EXPECT_EQ(Root(), LooseSingleton::Instance()->GetSceneObject()->Parent());
}

TEST_F(SingletonComponentTest, CreatedBeforeEngineSingletonExistsItStaysWhereItWasCreated) {
    // The root has to be gone before the singleton is created, so the immediate form is used
    // instead of Destroy, which takes effect with a later frame.
    Engine::Object::DestroyImmediate(Root());
    ASSERT_EQ(nullptr, Root());
    GroupedSingleton<0>::group = AppObjConst::DispatcherGoName;
    SceneObject* go = GroupedSingleton<0>::Instance()->GetSceneObject();
    EXPECT_EQ(nullptr, go->Parent());
    // With no root there is no group either, so nothing is recorded.
    EXPECT_EQ(nullptr, AppObjConst::DispatcherGo.Get());
}

TEST_F(SingletonComponentTest, FirstComponentManagerMakesTheGroupAndLaterOnesJoinIt) {
    SceneObject* first = QuorelCore::TestMgr::Instance()->GetSceneObject();
    SceneObject* group = Group(AppObjConst::ComponentMgrGoName);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group, first->Parent());
    EXPECT_EQ(group, AppObjConst::ComponentMgrGo.Get());

    SceneObject* second = OtherMgr::Instance()->GetSceneObject();
    EXPECT_EQ(group, second->Parent());
    EXPECT_EQ(2u, group->ChildCount());
    // The root has only the group as its child; both managers sit one level below.
    EXPECT_EQ(1u, Root()->ChildCount());
}

TEST_F(SingletonComponentTest, FrameworkGroupsAreRecordedAndOthersAreNot) {
    GroupedSingleton<1>::group = AppObjConst::DispatcherGoName;
    GroupedSingleton<2>::group = AppObjConst::LoaderGoName;
    // A name the framework does not know still gets a group under the root, but no AppObjConst
    // record.
    GroupedSingleton<3>::group = "[Custom]";
    SceneObject* dispatcher = GroupedSingleton<1>::Instance()->GetSceneObject()->Parent();
    SceneObject* loader = GroupedSingleton<2>::Instance()->GetSceneObject()->Parent();
    SceneObject* custom = GroupedSingleton<3>::Instance()->GetSceneObject()->Parent();

    EXPECT_EQ(Group(AppObjConst::DispatcherGoName), dispatcher);
    EXPECT_EQ(dispatcher, AppObjConst::DispatcherGo.Get());
    EXPECT_EQ(Group(AppObjConst::LoaderGoName), loader);
    EXPECT_EQ(loader, AppObjConst::LoaderGo.Get());
    ASSERT_NE(nullptr, custom);
    EXPECT_EQ("[Custom]", custom->Name());
    EXPECT_EQ(Root(), custom->Parent());
    EXPECT_EQ(nullptr, AppObjConst::ComponentMgrGo.Get());
}

TEST_F(SingletonComponentTest, AGroupOnItsWayOutIsNotJoined) {
    SceneObject* oldGroup = QuorelCore::TestMgr::Instance()->GetSceneObject()->Parent();
    // Destroy only marks the group, so it still exists when OtherMgr looks for a parent and has to
    // be passed over.
    Engine::Object::Destroy(oldGroup);
    SceneObject* newGroup = OtherMgr::Instance()->GetSceneObject()->Parent();
    EXPECT_NE(oldGroup, newGroup);
    EXPECT_EQ(newGroup, AppObjConst::ComponentMgrGo.Get());
    // The frame carries out the destruction; the name then leads to the new group alone.
    RunFrames(1);
    EXPECT_NE(nullptr, OtherMgr::Instance());
    EXPECT_EQ(newGroup, Group(AppObjConst::ComponentMgrGoName));
}

TEST_F(SingletonComponentTest, DestroyingTheObjectClearsTheInstanceSoTheNextUseCreatesAnother) {
    // A Ref reads as null once its object is destroyed, which a raw pointer could not show.
    Engine::Ref<LooseSingleton> first = LooseSingleton::Instance();
    const int before = LooseSingleton::newCount;
    Engine::Object::Destroy(first->GetSceneObject());
    RunFrames(1);
    ASSERT_EQ(nullptr, first.Get());
    LooseSingleton* second = LooseSingleton::Instance();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(before + 1, LooseSingleton::newCount);
}

TEST_F(SingletonComponentTest, AfterTheQuitNotificationInstanceIsNullAndNothingIsCreated) {
    Engine::Ref<LooseSingleton> before = LooseSingleton::Instance();
    const int made = LooseSingleton::newCount;
    Runtime().Quit();
    EXPECT_TRUE(LooseSingleton::IsAppQuit);
    EXPECT_EQ(nullptr, LooseSingleton::Instance());
    EXPECT_EQ(made, LooseSingleton::newCount);
    ASSERT_NE(nullptr, before.Get());
    EXPECT_TRUE(before->GetSceneObject()->IsDestroying());
    // The one child is the earlier object, marked for destruction but still attached; the refused
    // Instance call added none.
    EXPECT_EQ(1u, Root()->ChildCount());
}

}  // namespace
