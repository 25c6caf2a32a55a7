/*
 * Checks a wait that runs an action on a worker thread while a routine, advanced by frames, stays
 * suspended until the action ends. Tests that need a fixed order between the threads block the
 * worker on a promise called gate and open it when they are ready, so no outcome hangs on the
 * speed of the worker. Waits for the worker are bounded by 5 s of real time, so that a lost
 * wake-up fails the test instead of hanging it.
 */
#include "core/timer/WaitForThreadedTask.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "core/timer/TimerFixture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace {

using QuorelCore::WaitForThreadedTask;
using Priority = WaitForThreadedTask::ThreadPriority;

// Starts routines on its own object.
struct Host : Engine::Component {};

class WaitForThreadedTaskTest : public BrixelTest::TimerFixture {
  protected:
    void SetUp() override { host = Engine::SceneObject::Create("Host")->AddComponent<Host>(); }

    // Runs frames until `done` (real time passes between them for the
    // worker); false when 5 s of real time pass first.
    bool RunFramesUntil(const bool& done) {
        // Uses the steady clock because the engine's clock is manual and moves only when a test
        // advances it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        return done;
    }

    Host* host = nullptr;
};

// The references are kept across the suspension, so the caller's variables have to outlive the
// routine. The action is taken by value and moved into the wait.
Engine::Routine WaitThenRead(std::function<void()> action, const int& written, int& seen,
                             bool& resumed) {
    co_await WaitForThreadedTask(std::move(action), Priority::AboveNormal);
    seen = written;
    resumed = true;
}

TEST_F(WaitForThreadedTaskTest, RoutineResumesAfterTheActionAndSeesWhatItWrote) {
    std::promise<void> gate;
    // A shared_future can be copied, which std::function demands of the lambda that captures it; a
    // plain future cannot.
    std::shared_future<void> opened = gate.get_future().share();
    int written = 0;
    int seen = -1;
    bool resumed = false;
    host->StartRoutine(WaitThenRead(
        [opened, &written] {
            opened.wait();
            written = 42;
        },
        written, seen, resumed));
    // The worker is still held at the gate, so no number of frames may resume the routine.
    RunFrames(5);
    EXPECT_FALSE(resumed);
    gate.set_value();
    ASSERT_TRUE(RunFramesUntil(resumed));
    EXPECT_EQ(42, seen);
}

TEST_F(WaitForThreadedTaskTest, FailingActionIsLoggedAndStillEndsTheWait) {
    int written = 0;
    int seen = -1;
    bool resumed = false;
    host->StartRoutine(
        WaitThenRead([] { throw std::runtime_error("unpack failed"); }, written, seen, resumed));
    // The exception must not leave the wait open: the routine resumes just as it does after
    // success.
    ASSERT_TRUE(RunFramesUntil(resumed));
    EXPECT_TRUE(Log().HasContaining("unpack failed"));
}

TEST_F(WaitForThreadedTaskTest, KeepsWaitingUntilTheActionEndsOrTheWaitIsAborted) {
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    WaitForThreadedTask task([opened] { opened.wait(); }, Priority::Normal);
    EXPECT_TRUE(task.KeepWaiting());
    EXPECT_NE(std::this_thread::get_id(), task.thread);
    EXPECT_EQ(Priority::Normal, task.Priority());
    // Ends the wait while the action is still blocked. The gate is opened only afterwards, so that
    // the worker can finish.
    task.AbortThread();
    EXPECT_FALSE(task.KeepWaiting());
    gate.set_value();
}

TEST_F(WaitForThreadedTaskTest, WaitObjectMayGoBeforeItsWorkerEnds) {
    std::promise<void> gate;
    std::promise<void> finished;
    {
        std::shared_future<void> opened = gate.get_future().share();
        // The action owns its copy of opened, which is gone from this scope when the worker wakes.
        // The promise finished is declared outside the block because the worker sets it after the
        // wait object has been destroyed.
        WaitForThreadedTask task(
            [opened, &finished] {
                opened.wait();
                finished.set_value();
            },
            Priority::BelowNormal);
    }
    gate.set_value();
    EXPECT_EQ(std::future_status::ready, finished.get_future().wait_for(std::chrono::seconds(5)));
}

}  // namespace
