#include "core/timer/RoutineMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/timer/YieldConst.h"
#include "engine/scene/Object.h"
#include "engine/time/Wait.h"

namespace {

using QuorelCore::Action;
using QuorelCore::Payload;
using QuorelCore::RoutineMgr;
using QuorelCore::YieldConst;

// Notes in `log` when the routine frame holding it goes.
struct FrameGuard {
    std::vector<std::string>* log;
    ~FrameGuard() { log->push_back("frame gone"); }
};

Engine::Routine Steps(std::vector<std::string>& log) {
    FrameGuard guard{&log};
    log.push_back("start");
    co_await YieldConst::WaitFor1s;
    log.push_back("after 1s");
    co_await YieldConst::WaitForNextFrame;
    log.push_back("end");
}

class RoutineMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override { mgr = RoutineMgr::Instance(); }

    Action Rec(std::string name) {
        return Action::FromFunction([this, name = std::move(name)] { log.push_back(name); });
    }

    RoutineMgr* mgr = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutineMgrTest, StartRoutineRunsToTheFirstWaitInsideTheCall) {
    Engine::RoutineHandle handle = mgr->StartRoutine(Steps(log));
    EXPECT_TRUE(handle.Running());
    EXPECT_EQ((std::vector<std::string>{"start"}), log);
    RunFor(1.0);
    RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"start", "after 1s", "end", "frame gone"}), log);
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineMgrTest, StopRoutineStopsOneAndStopAllStopsTheRest) {
    std::vector<std::string> other;
    std::vector<std::string> third;
    Engine::RoutineHandle first = mgr->StartRoutine(Steps(log));
    mgr->StartRoutine(Steps(other));
    mgr->StartRoutine(Steps(third));
    mgr->StopRoutine(first);
    mgr->StopRoutine(first);
    EXPECT_EQ((std::vector<std::string>{"start", "frame gone"}), log);
    mgr->StopAllRoutine();
    RunFor(2.0);
    EXPECT_EQ((std::vector<std::string>{"start", "frame gone"}), other);
    EXPECT_EQ(other, third);
}

TEST_F(RoutineMgrTest, RoutineWhoseOwnerIsDestroyedWhileItWaitsNeverResumes) {
    Engine::RoutineHandle handle = mgr->StartRoutine(Steps(log));
    RunFor(0.5);
    Engine::Object::Destroy(mgr->GetSceneObject());
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"start", "frame gone"}), log);
    EXPECT_FALSE(handle.Running());
    RunFor(2.0);
    EXPECT_EQ(2u, log.size());
    // The next use makes a fresh manager.
    EXPECT_NE(nullptr, RoutineMgr::Instance());
}

struct FramesCase {
    int frames;
    // Frames run after the start before the action has run.
    int framesUntilRun;
};

class WaitForFramesTest : public RoutineMgrTest,
                          public ::testing::WithParamInterface<FramesCase> {};

TEST_P(WaitForFramesTest, RunsTheActionOnTheNthFollowingFrame) {
    RunFrames(1);
    mgr->WaitForFrames(GetParam().frames, Rec("ran"));
    int framesRun = 0;
    while (log.empty() && framesRun < 10) {
        RunFrames(1);
        ++framesRun;
    }
    EXPECT_EQ(GetParam().framesUntilRun, framesRun);
    RunFrames(3);
    EXPECT_EQ(1u, log.size());
}

INSTANTIATE_TEST_SUITE_P(Counts, WaitForFramesTest,
                         ::testing::Values(FramesCase{-1, 0}, FramesCase{0, 0}, FramesCase{1, 1},
                                           FramesCase{2, 2}),
                         [](const ::testing::TestParamInfo<FramesCase>& info) {
                             return "Frames" + std::to_string(info.param.frames + 1);
                         });

TEST_F(RoutineMgrTest, JobUntilWaitsForItsPredicateOnceStarted) {
    bool ready = false;
    Engine::Routine job = RoutineMgr::StartJobUntil([&ready] { return ready; }, Rec("job"));
    RunFrames(2);
    mgr->StartRoutine(std::move(job));
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    ready = true;
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"job"}), log);
}

TEST_F(RoutineMgrTest, JobUntilWithAHeldPredicateAndNoActionEndsAtOnce) {
    Engine::RoutineHandle handle =
        mgr->StartRoutine(RoutineMgr::StartJobUntil([] { return true; }, Action()));
    EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineMgrTest, JobUntilPassesItsValue) {
    int seen = 0;
    int polls = 0;
    mgr->StartRoutine(RoutineMgr::StartJobUntil(
        [&polls] { return ++polls >= 3; },
        [&seen](const Payload& value) { seen = std::any_cast<int32_t>(value); },
        Payload(int32_t{12})));
    RunFrames(5);
    EXPECT_EQ(12, seen);
}

}  // namespace
