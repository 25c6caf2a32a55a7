/*
 * Checks at which point of a frame a coroutine routine starts, resumes and ends, and what stops it
 * early. The coroutines append short notes, many ending in the frame number, to the same event
 * list that Probe components write to, so one ordered list shows routine steps and component
 * callbacks together. A typical test starts routines through a Host component, moves the engine on
 * with RunFrames, then drains the list with TakeProbeEvents and compares it. Since taking the
 * events also empties the list, a later check sees just what happened after the one before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::Probe;
using BrixelTest::ProbeEvents;
using BrixelTest::TakeProbeEvents;
using Engine::Component;
using Engine::Object;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::SceneObject;
namespace Wait = Engine::Wait;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Host : public Component {};

void Note(const std::string& text) {
    ProbeEvents().push_back(text);
}

// The count is 0 until the first RunFrames, so a note from a routine's first step outside a frame
// ends in 0.
std::string Frame() {
    return std::to_string(Engine::Time::FrameCount());
}

// Sets a flag when the routine's frame is destroyed.
struct FrameGuard {
    // Not owned. The flag must outlive the coroutine frame, because the destructor writes through
    // this pointer.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class RoutineTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // A step this long isn't reached in these short runs, so FixedUpdate stays out of the
        // expected lists unless a test sets a smaller step.
        Engine::Time::SetFixedDeltaTime(1000);
        // Frames of a quarter second: exact in binary, so deadlines are exact.
        Engine::Application::SetTargetFrameRate(4);
        host_ = SceneObject::Create("H");
        host = host_->AddComponent<Host>();
        // Drops whatever the setup recorded, so a test starts from an empty list.
        TakeProbeEvents();
    }
    void TearDown() override {
        // Before the flags below go: a routine's frame guard writes to them.
        Runtime().Routines().Clear();
        // The list lives outside the fixture, so leftovers would show up in the next test.
        TakeProbeEvents();
    }

    // Set by the frame guards of the routines.
    bool destroyed = false;
    // Two flags, so a test can tell which component's routine lost its frame.
    bool mine = false;
    bool theirs = false;
    // The scene object; `host`, without the underscore, is the component on it that starts the
    // routines.
    SceneObject* host_ = nullptr;
    Host* host = nullptr;
};

// Notes its start before the first wait, then once per resume. NextFrames(2) started in frame 0
// gives r:start0, r:resumed1, r:resumed2.
Routine NextFrames(int count) {
    Note("r:start" + Frame());
    for (int i = 0; i < count; ++i) {
        co_await Wait::NextFrame{};
        Note("r:resumed" + Frame());
    }
}

TEST_F(RoutineTest, TheFirstStepRunsAtStartAndNextFrameResumesBetweenUpdateAndLateUpdate) {
    host_->AddComponent<Probe>("p");
    TakeProbeEvents();
    RoutineHandle handle = host->StartRoutine(NextFrames(2));
    // StartRoutine has already run the body up to its first co_await, before any frame.
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:start0"));
    EXPECT_TRUE(handle.Running());

    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("p:Start", "p:Update", "r:resumed1", "p:LateUpdate",
                                               "p:Update", "r:resumed2", "p:LateUpdate"));
    // The second resume left the loop and ran off the end of the body, which ends the routine
    // without a further frame.
    EXPECT_FALSE(handle.Running());
}

class StartsInUpdate : public Component {
  public:
    void Update() override {
        // Without the flag, Update would start another routine in the next frame and add an
        // r:start2.
        if (!started_) {
            started_ = true;
            StartRoutine(NextFrames(1));
        }
    }

  private:
    bool started_ = false;
};

// Routines resume after Update within a frame, so one started in Update could be picked up again
// in the same frame. The wait must count from the next frame instead: started in frame 1, resumed
// in frame 2.
TEST_F(RoutineTest, ARoutineStartedInsideAFrameWaitsForTheNextOne) {
    host_->AddComponent<StartsInUpdate>();
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:start1"));
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:resumed2"));
}

// The second wait begins while frame 1 is already at its end, and must last until the end of frame
// 2.
Routine EndOfFrames() {
    co_await Wait::EndOfFrame{};
    Note("r:end" + Frame());
    co_await Wait::EndOfFrame{};
    Note("r:end" + Frame());
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateAndRendering) {
    host_->AddComponent<Probe>("p");
    // The hook puts the rendering into the event list, so its place between LateUpdate and the end
    // of the frame can be compared.
    Runtime().SetRenderHook([] { Note("render"); });
    host->StartRoutine(EndOfFrames());
    TakeProbeEvents();
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("p:Start", "p:Update", "p:LateUpdate", "render", "r:end1", "p:Update",
                            "p:LateUpdate", "render", "r:end2"));
}

// The fixed time in hundredths.
std::string FixedText() {
    // Adding 0.5 before the cast rounds to the nearest whole number: 0.125 s gives 12.5 + 0.5 =
    // 13, 0.25 s gives 25, and 0.375 s gives 38.
    return std::to_string(static_cast<int>(Engine::Time::FixedTime() * 100 + 0.5f));
}

Routine FixedSteps(int count) {
    for (int i = 0; i < count; ++i) {
        co_await Wait::FixedStep{};
        Note("r:fixed" + FixedText());
    }
}

TEST_F(RoutineTest, FixedStepResumesAfterEachFixedUpdate) {
    // Half a frame, and exact in binary, so a frame holds exactly two fixed steps.
    Engine::Time::SetFixedDeltaTime(0.125f);
    host_->AddComponent<Probe>("p");
    host->StartRoutine(FixedSteps(3));
    TakeProbeEvents();
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("p:Start", "p:FixedUpdate", "r:fixed13", "p:FixedUpdate", "r:fixed25",
                            "p:Update", "p:LateUpdate"));
    // The third wait is met in this frame's first fixed step. The routine then ends, so the second
    // FixedUpdate has no note after it.
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("p:FixedUpdate", "r:fixed38", "p:FixedUpdate",
                                               "p:Update", "p:LateUpdate"));
}

Routine WaitScaled(float seconds) {
    co_await Wait::Seconds{seconds};
    Note("r:" + Frame());
}

Routine WaitReal(float seconds) {
    co_await Wait::RealSeconds{seconds};
    Note("r:" + Frame());
}

struct SecondsCase {
    float seconds;
    const char* resumeNote;
};

// RoutineTest already brings in the gtest base class, so just the parameter interface is added;
// TestWithParam would bring in that base a second time.
class SecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsTest, ScaledSecondsResumeInTheFirstLaterFrameThatReachesTheTime) {
    host->StartRoutine(WaitScaled(GetParam().seconds));
    RunFrames(4);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre(GetParam().resumeNote));
}

// With quarter-second frames, 0.5 s is reached exactly in frame 2. 0.6 s is not yet reached there
// (0.5) and resumes in frame 3 (0.75). Zero and negative times still wait for one frame.
INSTANTIATE_TEST_SUITE_P(Deadlines, SecondsTest,
                         ::testing::Values(SecondsCase{0.5f, "r:2"}, SecondsCase{0.6f, "r:3"},
                                           SecondsCase{0, "r:1"}, SecondsCase{-1, "r:1"}));

TEST_F(RoutineTest, AtTimeScaleZeroScaledWaitsStopButRealWaitsGoOn) {
    Engine::Time::SetTimeScale(0);
    host->StartRoutine(WaitScaled(0.5f));
    host->StartRoutine(WaitReal(0.5f));
    // Scaled time stands still for these ten frames, while the real wait reaches 0.5 s in frame 2.
    RunFrames(10);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:2"));
    Engine::Time::SetTimeScale(1);
    // Frames 11 and 12 add the 0.25 s each that the scaled wait was still missing.
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:12"));
}

TEST_F(RoutineTest, RealSecondsCountClockTimeBetweenFrames) {
    host->StartRoutine(WaitReal(1.0f));
    // Moves the clock without running a frame. The wait sees the five seconds in frame 1; frames
    // of a quarter second alone would need four of them.
    Clock().Advance(5);
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("r:1"));
}

Routine WaitUntil(const bool* flag) {
    // The lambda holds the pointer, so the condition reads the flag anew when asked and the test
    // can turn it during the wait. The flag must outlive the wait.
    co_await Wait::Until{[flag] { return *flag; }};
    Note("until:" + Frame());
}

Routine WaitWhile(const bool* flag) {
    co_await Wait::While{[flag] { return *flag; }};
    Note("while:" + Frame());
}

TEST_F(RoutineTest, UntilAndWhileResumeInTheFrameAfterTheConditionTurns) {
    bool ready = false;
    bool busy = true;
    host->StartRoutine(WaitUntil(&ready));
    host->StartRoutine(WaitWhile(&busy));
    // Three frames pass with neither condition met. The flags then turn between frames, so both
    // routines resume in frame 4, in the order they were started.
    RunFrames(3);
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());
    ready = true;
    busy = false;
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("until:4", "while:4"));
}

// The condition is asked at the co_await itself. If it already allows going on, the body continues
// inside StartRoutine, hence frame 0 and no RunFrames.
TEST_F(RoutineTest, AConditionThatAlreadyHoldsDoesNotWait) {
    bool ready = true;
    bool busy = false;
    host->StartRoutine(WaitUntil(&ready));
    host->StartRoutine(WaitWhile(&busy));
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("until:0", "while:0"));
}

// A type needs no base class to be awaited here, just a KeepWaiting method. Asking changes the
// state, so `left` also shows how often it was asked.
struct Countdown {
    int left;
    bool KeepWaiting() { return --left > 0; }
};

Routine WaitCountdown(Countdown* countdown) {
    // Waits on the caller's own object, not a copy, so the test can read `left` afterwards.
    co_await *countdown;
    Note("countdown:" + Frame());
}

TEST_F(RoutineTest, ACustomWaitObjectIsAskedAtTheWaitAndThenOncePerFrame) {
    // The wait itself takes 3 to 2, frame 1 takes it to 1, and frame 2 takes it to 0, which ends
    // the wait.
    Countdown countdown{3};
    host->StartRoutine(WaitCountdown(&countdown));
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("countdown:2"));
    EXPECT_EQ(countdown.left, 0);
}

// The exception is thrown after the waits, so with two frames it arises while the engine resumes
// the routine, not inside StartRoutine.
Routine Child(int frames, bool fail) {
    Note("child:start" + Frame());
    for (int i = 0; i < frames; ++i) {
        co_await Wait::NextFrame{};
    }
    if (fail) {
        throw std::runtime_error("child failed");
    }
    Note("child:end" + Frame());
}

Routine Parent(bool childFails, bool catchIt) {
    Note("parent:before");
    if (catchIt) {
        try {
            co_await Child(2, childFails);
        } catch (const std::runtime_error& e) {
            Note(std::string("parent:caught ") + e.what());
        }
    } else {
        co_await Child(2, childFails);
    }
    Note("parent:after" + Frame());
}

TEST_F(RoutineTest, ANestedRoutineRunsAtOnceAndItsCallerResumesWhenItEnds) {
    RoutineHandle handle = host->StartRoutine(Parent(false, false));
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("parent:before", "child:start0"));
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());
    // The child ends in frame 2 and the parent goes on in that same frame, without one more frame
    // of delay.
    RunFrames(1);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("child:end2", "parent:after2"));
    EXPECT_FALSE(handle.Running());
}

// The exception comes out of the parent's co_await, where an ordinary catch handles it. Once
// caught, it leaves nothing in the log.
TEST_F(RoutineTest, ANestedRoutinesExceptionReachesItsCaller) {
    host->StartRoutine(Parent(true, true));
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("parent:before", "child:start0",
                                               "parent:caught child failed", "parent:after2"));
    EXPECT_EQ(Log().Count(), 0u);
}

TEST_F(RoutineTest, AnUncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
    // With no handler in Parent, the exception leaves the outermost routine. It is logged with its
    // type and message, and the code after the co_await isn't reached.
    RoutineHandle failing = host->StartRoutine(Parent(true, false));
    RoutineHandle other = host->StartRoutine(NextFrames(5));
    RunFrames(2);
    EXPECT_FALSE(failing.Running());
    EXPECT_TRUE(other.Running());
    EXPECT_EQ(Log().Heads(Engine::LogType::Error),
              (std::vector<std::string>{"std::runtime_error: child failed"}));
    std::vector<std::string> events = TakeProbeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "parent:after2"), 0);
    // The second routine still resumed in frame 2, after the failing one.
    EXPECT_EQ(events.back(), "r:resumed2");
}

Routine WaitFor(RoutineHandle other) {
    // The wait ends in the frame in which the other routine ends: `first` finishes in frame 3 and
    // the waiter resumes right after it.
    co_await other;
    Note("waiter:" + Frame());
}

TEST_F(RoutineTest, ARoutineCanWaitForAnotherByItsHandle) {
    RoutineHandle first = host->StartRoutine(NextFrames(3));
    host->StartRoutine(WaitFor(first));
    RunFrames(3);
    EXPECT_THAT(TakeProbeEvents(),
                ElementsAre("r:start0", "r:resumed1", "r:resumed2", "r:resumed3", "waiter:3"));
}

// The loop has no exit, so the guard's destructor runs when the coroutine frame is destroyed from
// outside.
Routine Guarded(bool* destroyed) {
    FrameGuard guard{destroyed};
    Note("guarded:start");
    while (true) {
        co_await Wait::NextFrame{};
        Note("guarded:resumed");
    }
}

TEST_F(RoutineTest, AStoppedRoutineHasItsFrameDestroyedAndNeverResumes) {
    RoutineHandle handle = host->StartRoutine(Guarded(&destroyed));
    RunFrames(1);
    host->StopRoutine(handle);
    // Stopping destroys the suspended frame at once, without waiting for another frame to run.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(handle.Running());
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("guarded:start", "guarded:resumed"));
}

// A handle is honoured by the component that started the routine; passing it to another component
// leaves the routine running.
TEST_F(RoutineTest, StopRoutineOfAnotherComponentsRoutineDoesNothing) {
    RoutineHandle handle = host->StartRoutine(Guarded(&destroyed));
    Host* other = SceneObject::Create("O")->AddComponent<Host>();
    other->StopRoutine(handle);
    EXPECT_TRUE(handle.Running());
    EXPECT_FALSE(destroyed);
}

TEST_F(RoutineTest, DestroyingTheComponentWhileItsRoutineWaitsEndsTheRoutine) {
    RoutineHandle handle = host->StartRoutine(Guarded(&destroyed));
    // Destroy takes effect late in the frame, so the routine is resumed once more in frame 1
    // before its frame goes. That is the single "guarded:resumed" below.
    Object::Destroy(host);
    RunFrames(1);  // the routine phase comes before the deferred destroy
    EXPECT_TRUE(destroyed);
    RunFrames(2);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("guarded:start", "guarded:resumed"));
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(Runtime().Routines().RunningCount(), 0u);
}

// Removes the owner while this body is itself running. Its frame can't be destroyed before it
// suspends, so the code goes on to the next co_await and is ended there. `owner` isn't used after
// the destroy.
Routine DestroysItsOwner(Component* owner, bool* destroyed) {
    FrameGuard guard{destroyed};
    co_await Wait::NextFrame{};
    Object::DestroyImmediate(owner->GetSceneObject());
    Note("after destroy");
    co_await Wait::NextFrame{};
    Note("never");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObjectAndIsEndedAtItsNextWait) {
    host->StartRoutine(DestroysItsOwner(host, &destroyed));
    RunFrames(3);
    EXPECT_TRUE(destroyed);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("after destroy"));
}

Routine StopsAll(Component* owner) {
    co_await Wait::NextFrame{};
    owner->StopAllRoutines();
    Note("stopper:after stop");
    co_await Wait::NextFrame{};
    Note("stopper:never");
}

// The waiting routine `mine` loses its frame, while the one that called StopAllRoutines runs on to
// its next wait and ends there. The routine on the other component is the one still counted.
TEST_F(RoutineTest, StopAllRoutinesStopsEveryRoutineOfThatComponentOnly) {
    Host* other = SceneObject::Create("O")->AddComponent<Host>();
    host->StartRoutine(Guarded(&mine));
    host->StartRoutine(StopsAll(host));
    other->StartRoutine(Guarded(&theirs));
    RunFrames(2);
    EXPECT_TRUE(mine);
    EXPECT_FALSE(theirs);
    EXPECT_EQ(Runtime().Routines().RunningCount(), 1u);
    std::vector<std::string> events = TakeProbeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopper:after stop"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopper:never"), 0);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    RoutineHandle handle = host->StartRoutine(Guarded(&destroyed));
    host_->SetActive(false);
    EXPECT_TRUE(destroyed);
    // Activating the object again doesn't bring the routine back: its frame is gone, and a new
    // StartRoutine would be needed.
    host_->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(handle.Running());
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("guarded:start"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    host_->SetActive(false);
    RoutineHandle handle = host->StartRoutine(Guarded(&destroyed));
    EXPECT_FALSE(handle);
    // Calling Guarded creates the coroutine without running its body, so a refused start leaves no
    // "guarded:start" note.
    EXPECT_THAT(TakeProbeEvents(), IsEmpty());
    EXPECT_TRUE(Log().HasContaining("Routine couldn't be started"));
}

Routine SharedWaits(const Wait::Seconds* shared) {
    co_await *shared;
    Note("shared:" + Frame());
}

// The deadline belongs to the waiting routine, not to the shared wait object. Started at 0 s, the
// first is due at 0.5 s in frame 2; started at 0.25 s, the second is due at 0.75 s in frame 3.
TEST_F(RoutineTest, OneWaitObjectServesManyRoutines) {
    static const Wait::Seconds kHalfSecond{0.5f};
    host->StartRoutine(SharedWaits(&kHalfSecond));
    RunFrames(1);
    host->StartRoutine(SharedWaits(&kHalfSecond));
    RunFrames(3);
    EXPECT_THAT(TakeProbeEvents(), ElementsAre("shared:2", "shared:3"));
}

TEST_F(RoutineTest, TheRuntimeDestroysWaitingRoutinesWhenItGoes) {
    host->StartRoutine(Guarded(&destroyed));
    Runtime().Routines().Clear();
    EXPECT_TRUE(destroyed);
}

}  // namespace
