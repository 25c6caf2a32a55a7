#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "tween/Scheduler.h"
#include "tween/SchedulerDriver.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"
#include "tween/TweenDriver.h"
#include "tween/TweenManager.h"

namespace {

using BrixelTest::AllocationsDuring;

constexpr double kFrame = 0.25;

// The library's own passes are run by hand so that only they (and the
// making of tweens and calls) are counted, not the engine's frame around them.
class TweenAllocationTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetTargetFrameRate(4);
        Tween::Init(1024, 1024);
        Tween::Scheduler::Instance().Init();
        Engine::SceneObject::Find(std::string(Tween::TweenManager::kRootName))
            ->GetComponent<Tween::TweenDriver>()
            ->SetEnabled(false);
        Engine::SceneObject::Find(std::string(Tween::Scheduler::kRootName))
            ->GetComponent<Tween::SchedulerDriver>()
            ->SetEnabled(false);
        for (int i = 0; i < 50; ++i) {
            blocks.push_back(Engine::SceneObject::Create("block"));
        }
    }

    // What a busy frame of the game makes: moves, scales and fades in
    // sequences with callbacks, value tweens and delayed calls.
    void MakeWork() {
        for (Engine::SceneObject* block : blocks) {
            Engine::Transform& t = block->GetTransform();
            Tween::CreateSequence()
                .Append(Tween::LocalMoveY(t, 0.4f, 0.25f).SetRelative())
                .Append(Tween::Move(t, {1, 2, 0}, 0.5f))
                .Join(Tween::Scale(t, 1.2f, 0.5f).SetLoops(2, Tween::LoopType::Yoyo))
                .AppendCallback([this] { ++callbacks; })
                .OnComplete([this] { ++callbacks; });
        }
        Tween::To([this] { return value; }, [this](float v) { value = v; }, 10, 1)
            .SetUnscaledTime()
            .OnUpdate([this] { ++updates; });
        for (int i = 0; i < 20; ++i) {
            Tween::DelayedCall(0.25f * (i % 4), [this] { ++callbacks; });
        }
    }

    // Frames until everything made has finished; returns the allocations counted.
    long PlayOut() {
        long counted = 0;
        for (int frame = 0; frame < 12; ++frame) {
            Clock().Advance(kFrame);
            Runtime().RunFrame();
            counted += AllocationsDuring([] {
                Tween::TweenManager::Instance().Update(kFrame, kFrame);
                Tween::Scheduler::Instance().Update(kFrame, kFrame);
            });
        }
        return counted;
    }

    std::vector<Engine::SceneObject*> blocks;
    float value = 0;
    int callbacks = 0;
    int updates = 0;
};

TEST_F(TweenAllocationTest, TheCounterSeesAnAllocation) {
    EXPECT_GT(AllocationsDuring([] { std::vector<int> v(10); }), 0);
}

TEST_F(TweenAllocationTest, SteadyPlayAllocatesNothing) {
    MakeWork();  // the first round may size the pools' lists
    PlayOut();
    ASSERT_EQ(Tween::TweenManager::Instance().TweensInUse(), 0);
    const int before = callbacks;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(AllocationsDuring([this] { MakeWork(); }), 0) << "round " << round;
        EXPECT_EQ(PlayOut(), 0) << "round " << round;
    }
    // The work really ran: two callbacks per sequence and every delayed call.
    EXPECT_EQ(callbacks - before, 3 * (2 * 50 + 20));
    EXPECT_EQ(Tween::TweenManager::Instance().TweensInUse(), 0);
    EXPECT_EQ(Tween::Scheduler::Instance().Count(), 0);
}

}  // namespace
