/*
 * Checks that the entity base classes keep what they are given and that their default hooks have
 * no effect. A system, an entity and a component are filled with values, their hooks are called by
 * hand, frames are run, and the values are compared again.
 */
#include <gtest/gtest.h>

#include "core/entity/BaseECSWorld.h"
#include "core/entity/BaseEngineComponent.h"
#include "core/entity/BaseEntity.h"
#include "core/entity/BaseSystem.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

class World : public QuorelCore::BaseECSWorld {};

class PlainSystem : public QuorelCore::BaseSystem {
  public:
    // Leaves the system without a world, in which case baseWorld reads as null.
    PlainSystem() = default;
    explicit PlainSystem(QuorelCore::BaseECSWorld* world) : BaseSystem(world) {}
};

class PlainEntity : public QuorelCore::BaseEntity {};

class EntityBasesTest : public BrixelTest::EngineFixture {};

TEST_F(EntityBasesTest, SystemReportsTheWorldItWasMadeWith) {
    World* world = Engine::SceneObject::Create("World")->AddComponent<World>();
    EXPECT_EQ(world, PlainSystem(world).baseWorld.Get());
    EXPECT_TRUE(PlainSystem().baseWorld.IsNull());
}

TEST_F(EntityBasesTest, BaseHooksChangeNothing) {
    World* world = Engine::SceneObject::Create("World")->AddComponent<World>();
    PlainSystem system(world);
    PlainEntity entity;
    // The values differ from zero, so a hook that reset the fields would be noticed.
    entity.instId = 7;
    entity.entityType = -2;
    Engine::SceneObject* block = Engine::SceneObject::Create("Block");
    auto* component = block->AddComponent<QuorelCore::BaseEngineComponent>();
    EXPECT_EQ(nullptr, component->baseEntity);
    // The component holds a plain pointer to an entity on the stack; neither Dispose call may
    // clear it.
    component->baseEntity = &entity;

    system.Init();
    system.Tick();
    system.LateTick();
    system.FixedTick();
    system.Dispose();
    entity.Init();
    entity.Dispose();
    component->Dispose();
    // The frames let the engine call the component's own hooks too, which must change and log
    // nothing.
    RunFrames(2);

    EXPECT_EQ(world, system.baseWorld.Get());
    EXPECT_EQ(7u, entity.instId);
    EXPECT_EQ(-2, entity.entityType);
    EXPECT_EQ(&entity, component->baseEntity);
    EXPECT_TRUE(component->Enabled());
    EXPECT_EQ(0u, Log().Count());
}

}  // namespace
