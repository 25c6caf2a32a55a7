/*
 * Checks when the engine calls the hooks of a BaseECSWorld and how a world passes them on to its
 * system. RecordingWorld makes its system in Awake, ticks it from its own Tick and disposes it in
 * OnDestroy, with both writing to one event list. CountingWorld compares per-frame and
 * per-physics-step calls with the runtime's own counters. The remaining tests cover a world
 * without overrides and a system that lives longer than its world.
 */
#include "core/entity/BaseECSWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/entity/BaseSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Events = std::vector<std::string>;
using ::testing::ElementsAre;

class RecordingSystem : public QuorelCore::BaseSystem {
  public:
    // The system keeps the world through its base class and shares the world's event list, which
    // is what makes their calls comparable in order.
    RecordingSystem(QuorelCore::BaseECSWorld* world, Events* events)
        : BaseSystem(world), events_(events) {}

    void Init() override { events_->push_back("system Init"); }
    void Dispose() override { events_->push_back("system Dispose"); }
    void Tick() override { events_->push_back("system Tick"); }

  private:
    // Not owned. The list must outlive the system and its world, because disposal still writes to
    // it.
    Events* events_;
};

// Shaped as a puzzle world: it makes its system on creation, handing it
// itself, and drives it from its own hooks.
class RecordingWorld : public QuorelCore::BaseECSWorld {
  public:
    explicit RecordingWorld(Events* events) : events_(events) {}

    // Null until Awake has run. The pointer stays owned by the world.
    RecordingSystem* System() const { return system_.get(); }

  protected:
    void Awake() override {
        events_->push_back("Awake");
        system_ = std::make_unique<RecordingSystem>(this, events_);
        // Init follows once the system is stored, so System() already returns it while Init runs.
        system_->Init();
    }
    void Start() override { events_->push_back("Start"); }
    void Tick() override {
        events_->push_back("Tick");
        // The world notes its own tick first, so "Tick" comes before "system Tick" in the list.
        system_->Tick();
    }
    void LateTick() override { events_->push_back("LateTick"); }
    void FixedTick() override { events_->push_back("FixedTick"); }
    void OnDestroy() override {
        // The system is disposed while the world still exists. This relies on Awake having made
        // it, as the pointer is not checked.
        system_->Dispose();
        events_->push_back("OnDestroy");
    }

  private:
    Events* events_;
    std::unique_ptr<RecordingSystem> system_;
};

// Replaces only the per-frame steps, and counts them.
class CountingWorld : public QuorelCore::BaseECSWorld {
  public:
    int ticks = 0;
    int lateTicks = 0;
    int fixedTicks = 0;

  protected:
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
};

// Replaces nothing.
class EmptyWorld : public QuorelCore::BaseECSWorld {};

class BaseECSWorldTest : public BrixelTest::EngineFixture {};

TEST_F(BaseECSWorldTest, HooksRunAtTheirEngineMomentsAndTheWorldDrivesItsSystem) {
    // One fixed step in the first frame (1/60 s).
    Engine::Time::SetFixedDeltaTime(0.01f);
    Events events;
    Engine::SceneObject* object = Engine::SceneObject::Create("World");
    RecordingWorld* world = object->AddComponent<RecordingWorld>(&events);
    // Awake runs inside AddComponent, before it returns. Start is absent here because it waits for
    // the first frame.
    EXPECT_THAT(events, ElementsAre("Awake", "system Init"));
    EXPECT_EQ(world, world->System()->baseWorld.Get());

    events.clear();
    RunFrames(1);
    // A frame of about 0.0167 s holds one step of 0.01 s, with about 0.0067 s left over, so
    // FixedTick appears once. It comes after Start and before Tick.
    EXPECT_THAT(events, ElementsAre("Start", "FixedTick", "Tick", "system Tick", "LateTick"));

    events.clear();
    Engine::Object::DestroyImmediate(object);
    EXPECT_THAT(events, ElementsAre("system Dispose", "OnDestroy"));
}

TEST_F(BaseECSWorldTest, TickRunsEveryFrameAndFixedTickEveryPhysicsStep) {
    // With steps of 0.02 s, half a second gives about 25 steps against about 30 frames at 1/60 s.
    // The two counts must differ, or a mix-up of the hooks would go unnoticed.
    Engine::Time::SetFixedDeltaTime(0.02f);
    CountingWorld* world = Engine::SceneObject::Create("World")->AddComponent<CountingWorld>();
    // Both counters belong to the runtime, so only the difference across the run is compared with
    // the world's counts.
    const auto framesBefore = Runtime().FrameCount();
    const auto stepsBefore = Runtime().Times().FixedStepCount();

    RunFor(0.5);

    const auto frames = Runtime().FrameCount() - framesBefore;
    const auto steps = Runtime().Times().FixedStepCount() - stepsBefore;
    EXPECT_GT(frames, 20);
    EXPECT_GT(steps, 20);
    EXPECT_NE(frames, steps);
    EXPECT_EQ(frames, world->ticks);
    EXPECT_EQ(frames, world->lateTicks);
    EXPECT_EQ(steps, world->fixedTicks);
}

TEST_F(BaseECSWorldTest, WorldThatReplacesNoHookRunsQuietly) {
    Engine::Time::SetFixedDeltaTime(0.01f);
    Engine::SceneObject* object = Engine::SceneObject::Create("World");
    object->AddComponent<EmptyWorld>();
    RunFrames(3);
    // Destroy takes effect later than DestroyImmediate, so a frame has to run before the object
    // can no longer be found.
    Engine::Object::Destroy(object);
    RunFrames(1);
    EXPECT_EQ(nullptr, Engine::SceneObject::Find("World"));
    EXPECT_EQ(0u, Log().Count());
}

TEST_F(BaseECSWorldTest, SystemLosesItsWorldWhenTheWorldIsDestroyed) {
    Events events;
    Engine::SceneObject* object = Engine::SceneObject::Create("World");
    RecordingWorld* world = object->AddComponent<RecordingWorld>(&events);
    // A second system on the stack, not the one the world owns, so it is still there to be asked
    // after the world is gone.
    RecordingSystem outliving(world, &events);
    EXPECT_EQ(world, outliving.baseWorld.Get());

    Engine::Object::DestroyImmediate(object);
    // The system's link to its world turns null instead of dangling, so code holding a system can
    // test for this.
    EXPECT_TRUE(outliving.baseWorld.IsNull());
}

}  // namespace
