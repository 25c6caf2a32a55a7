/*
 * Ticks task items and lists by hand, without a routine, and compares the exact order of the hooks
 * they run. The item tests pin down the latch: an end set in OnExecute or from outside is still
 * reported by the following Tick before the item starts again, while an end set in an update is
 * not. The list tests build on this with children that end after a chosen number of updates, in
 * sequence and in parallel. A list and its children share one journal, so it also fixes the order
 * between them.
 */
#include "util/facilities/task/TaskList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "TaskListTestSupport.h"

namespace {

using BrixelTest::JournalList;
using BrixelTest::ScriptedStep;
using QuorelCore::Payload;
using QuorelCore::TaskList;
using Status = QuorelCore::TaskListItemStatus;
using Mode = QuorelCore::TaskList::ActionsExecutionMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TaskListItemTest : public ::testing::Test {
  protected:
    BrixelTest::Journal journal;
    const Payload owner = int32_t{7};
};

TEST_F(TaskListItemTest, AnItemEndingInOnExecuteReportsItsEndOnceMoreThenStartsAgain) {
    ScriptedStep step("s", journal, 0);
    EXPECT_EQ(step.Tick(owner), Status::Success);
    EXPECT_EQ(step.Progress(), 1.0f);
    EXPECT_EQ(std::any_cast<int32_t>(step.Owner()), 7);
    // This tick reports the end kept from OnExecute and runs no hook. The third tick is the one
    // that starts the item again.
    EXPECT_EQ(step.Tick(owner), Status::Success);
    EXPECT_THAT(journal, ElementsAre("s execute", "s stop"));
    EXPECT_EQ(step.Tick(owner), Status::Success);
    EXPECT_THAT(journal, ElementsAre("s execute", "s stop", "s execute", "s stop"));
}

TEST_F(TaskListItemTest, AnItemEndingInItsUpdateStartsAgainAtTheNextTick) {
    ScriptedStep step("s", journal, 2, false);
    EXPECT_EQ(step.Tick(owner), Status::Running);  // execute, then the first update
    EXPECT_EQ(step.Tick(owner), Status::Failure);
    // A failed end reads as no progress, where the successful one in the test above reads as 1.
    EXPECT_EQ(step.Progress(), 0.0f);
    EXPECT_EQ(step.Tick(owner), Status::Running);
    EXPECT_THAT(journal, ElementsAre("s execute", "s update", "s update", "s stop", "s execute",
                                     "s update"));
}

TEST_F(TaskListItemTest, AnItemEndedFromOutsideReportsAtItsNextTickWithoutAnUpdate) {
    ScriptedStep step("s", journal, -1);
    step.Tick(owner);
    step.EndAction(true);
    // Drops what was noted up to and including EndAction, so the next check sees the reporting
    // tick alone.
    journal.clear();
    EXPECT_EQ(step.Tick(owner), Status::Success);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(step.Tick(owner), Status::Running);
    EXPECT_THAT(journal, ElementsAre("s execute", "s update"));
}

TEST_F(TaskListItemTest, EndActionOnAnItemThatIsNotRunningOnlyRunsOnForcedStop) {
    ScriptedStep step("s", journal, -1);
    step.EndAction(false);
    EXPECT_EQ(step.Status(), Status::None);
    EXPECT_EQ(step.Progress(), 0.0f);
    EXPECT_THAT(journal, ElementsAre("s forced"));
    // The early EndAction left no kept end behind, so the item starts as usual.
    EXPECT_EQ(step.Tick(owner), Status::Running);
}

class TaskListTest : public TaskListItemTest {
  protected:
    std::shared_ptr<ScriptedStep> Step(const char* name, int updatesToEnd, bool succeeds = true) {
        return std::make_shared<ScriptedStep>(name, journal, updatesToEnd, succeeds);
    }
};

TEST_F(TaskListTest, ASequenceStopsAtTheFirstFailingChild) {
    JournalList list(Mode::RunInSequence, journal);
    list.AddTask(Step("a", 0));
    list.AddTask(Step("b", 0, false));
    list.AddTask(Step("c", 0));
    EXPECT_EQ(list.Tick(owner), Status::Failure);
    // The list's own OnStop comes before the callback of the failing child. There is no entry for
    // c because it is never started.
    EXPECT_THAT(journal, ElementsAre("a execute", "a stop", "a finished true", "b execute",
                                     "b stop", "list failure", "b finished false"));
}

TEST_F(TaskListTest, ASequenceRunsChildrenThatEndAtOnceWithinOneTickAndWaitsForTheOthers) {
    JournalList list(Mode::RunInSequence, journal);
    list.AddTask(Step("a", 0));
    list.AddTask(Step("b", 2));
    list.AddTask(Step("c", 0));
    EXPECT_EQ(list.Tick(owner), Status::Running);
    // b needs two updates and gets its first in this tick, which holds c back until the next one.
    EXPECT_THAT(journal,
                ElementsAre("a execute", "a stop", "a finished true", "b execute", "b update"));
    journal.clear();
    EXPECT_EQ(list.Tick(owner), Status::Success);
    // On success the order is the other way round: the callback of the last child comes before the
    // list's OnStop.
    EXPECT_THAT(journal, ElementsAre("b update", "b stop", "b finished true", "c execute", "c stop",
                                     "c finished true", "list success"));
    // The children hand the list's owner on.
    EXPECT_EQ(
        std::any_cast<int32_t>(std::static_pointer_cast<ScriptedStep>(list.actions[2])->Owner()),
        7);
}

TEST_F(TaskListTest, AParallelListSucceedsAtTheTickWhereItsLastChildSucceeds) {
    JournalList list(Mode::RunInParallel, journal);
    list.AddTask(Step("a", 1));
    list.AddTask(Step("b", 3));
    EXPECT_EQ(list.Tick(owner), Status::Running);
    // One of two children is done, so progress is 1 / 2.
    EXPECT_EQ(list.Progress(), 0.5f);
    EXPECT_EQ(list.Tick(owner), Status::Running);
    EXPECT_EQ(list.Tick(owner), Status::Success);
    EXPECT_EQ(list.Progress(), 1.0f);
    // a ends in the first tick and is not ticked again, while b goes on to its third update.
    EXPECT_THAT(journal, ElementsAre("a execute", "a update", "a stop", "a finished true",
                                     "b execute", "b update", "b update", "b update", "b stop",
                                     "b finished true", "list success"));
}

TEST_F(TaskListTest, AParallelListFailsAtTheFirstFailureAndKeepsItsError) {
    JournalList list(Mode::RunInParallel, journal);
    list.AddTask(Step("a", -1));
    list.AddTask(Step("b", 2, false));
    list.AddTask(Step("c", -1));
    EXPECT_EQ(list.Tick(owner), Status::Running);
    journal.clear();
    EXPECT_EQ(list.Tick(owner), Status::Failure);
    // The text is the ErrInfo of the failing child, which the list took over.
    EXPECT_EQ(list.Err(), "b broke");
    // c is not ticked after b fails.
    EXPECT_THAT(journal,
                ElementsAre("a update", "b update", "b stop", "list failure", "b finished false"));
}

TEST_F(TaskListTest, AListWithoutChildrenSucceedsAtItsFirstTick) {
    for (Mode mode : {Mode::RunInSequence, Mode::RunInParallel}) {
        JournalList list(mode, journal);
        EXPECT_EQ(list.Progress(), 0.0f);
        EXPECT_EQ(list.Tick(owner), Status::Success);
        // Progress cannot be a plain share of finished children here, as there are none; it
        // follows the end of the list, 0 before and 1 after.
        EXPECT_EQ(list.Progress(), 1.0f);
    }
}

TEST_F(TaskListTest, ResetResetsEveryChildAndStartsTheSequenceOver) {
    JournalList list(Mode::RunInSequence, journal);
    list.AddTask(Step("a", 1));
    // b never ends itself, so Reset meets one finished child and one running child.
    list.AddTask(Step("b", -1));
    list.Tick(owner);
    list.Tick(owner);  // a ends, b starts
    journal.clear();
    list.Reset();
    EXPECT_EQ(list.Status(), Status::None);
    EXPECT_EQ(list.actions[1]->Status(), Status::None);
    EXPECT_THAT(journal, ElementsAre("a reset", "b reset"));
}

}  // namespace
