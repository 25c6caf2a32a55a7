/*
 * Drives task items and lists through Execute, where a routine ticks them frame by frame and hands
 * the result to a callback. The fixture supplies the scene object the routine needs, and Report
 * appends outcomes to results, so a test can tell a missing report from a false or a repeated one.
 * ScriptedStep notes its hooks in the shared journal, which shows how often an item was really
 * ticked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "TaskListTestSupport.h"
#include "core/app/AppObjConst.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "util/facilities/task/TaskList.h"

namespace {

using BrixelTest::ScriptedStep;
using Status = QuorelCore::TaskListItemStatus;
using Mode = QuorelCore::TaskList::ActionsExecutionMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TaskListExecuteTest : public BrixelTest::EngineFixture {
  protected:
    TaskListExecuteTest() {
        // The routine manager hangs under the framework's singleton root.
        QuorelCore::AppObjConst::EngineSingletonGo =
            Engine::SceneObject::Create(QuorelCore::AppObjConst::EngineSingletonGoName);
    }

    QuorelCore::TaskListItem::FinishedCallback Report() {
        return [this](bool success) { results.push_back(success); };
    }

    BrixelTest::Journal journal;
    std::vector<bool> results;
};

// Throws from its update hook to show what the routine does with an exception.
class Throwing : public QuorelCore::TaskListItem {
  protected:
    void OnUpdate() override { throw std::runtime_error("step broke"); }
};

TEST_F(TaskListExecuteTest, AnItemThatEndsInOnExecuteReportsWithinTheCall) {
    ScriptedStep step("s", journal, 0);
    step.Execute({}, Report());
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(TaskListExecuteTest, AnItemEndedFromOutsideReportsAtItsNextTick) {
    ScriptedStep step("s", journal, -1, false);
    step.Execute({}, Report());
    RunFrames(2);
    EXPECT_THAT(results, IsEmpty());
    step.EndAction(false);
    // EndAction alone calls nothing back; the routine notices the end when it next ticks the item.
    EXPECT_THAT(results, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(results, ElementsAre(false));
    // The routine is over by now, so further frames must not report the end again.
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(TaskListExecuteTest, ExecutingARunningItemOnlyStoresTheNewCallback) {
    ScriptedStep step("s", journal, 3);
    std::optional<bool> second;
    step.Execute({}, Report());
    step.Execute({}, [&second](bool success) { second = success; });
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(true));
    // The running routine reports to the callback it was started with. The second one is merely
    // kept in onFinished, which the direct call below proves.
    EXPECT_FALSE(second.has_value());
    ASSERT_TRUE(step.onFinished);
    step.onFinished(true);
    EXPECT_EQ(second, true);
    // One routine ticked the item: one start, three updates.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s update"), 3);
}

TEST_F(TaskListExecuteTest, ASequenceWithAFailingStepReportsFailureAndLeavesTheRestUnstarted) {
    QuorelCore::TaskList list(Mode::RunInSequence);
    list.AddTask(std::make_shared<ScriptedStep>("a", journal, 1));
    list.AddTask(std::make_shared<ScriptedStep>("b", journal, 2, false));
    list.AddTask(std::make_shared<ScriptedStep>("c", journal, 0));
    list.Execute({}, Report());
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(list.Status(), Status::Failure);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "c execute"), 0);
    // The list can be run again from its start. Reset keeps the latch, so `a`,
    // which ended within the tick that started it, reports that end once more
    // instead of running again.
    journal.clear();
    list.Reset();
    list.Execute({}, Report());
    // No frame runs after Execute, so these entries show that it makes the first tick itself. The
    // kept end of a lets the list move on to b in that same tick, and b, which needs two updates,
    // gets its first.
    EXPECT_THAT(journal, ElementsAre("a reset", "b reset", "c reset", "a finished true",
                                     "b execute", "b update"));
}

TEST_F(TaskListExecuteTest, AnItemDestroyedWhileItsRoutineWaitsEndsTheRoutineQuietly) {
    // The step never ends by itself, so the routine is still waiting when the step is deleted.
    auto step = std::make_unique<ScriptedStep>("s", journal, -1);
    step->Execute({}, Report());
    step.reset();
    RunFrames(2);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(TaskListExecuteTest, AHookThatThrowsEndsItsRoutineWithALoggedError) {
    Throwing item;
    item.Execute({}, Report());
    RunFrames(2);
    // The exception ends the routine before there is a result, so the callback stays silent.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(Log().HasContaining("step broke"));
}

}  // namespace
