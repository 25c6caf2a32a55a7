#include "data/state/SaveBatch.h"

#include <gtest/gtest.h>

#include "core/EngineSingletonFixture.h"
#include "core/timer/TimerMgr.h"
#include "net/protocol/JsonValue.h"

namespace {

using ProjectApp::SaveBatch;
using ProjectApp::Protocol::JsonValueMap;
using QuorelCore::Json;

class SaveBatchTest : public BrixelTest::EngineSingletonFixture {
  protected:
    SaveBatchTest() { QuorelCore::TimerMgr::Instance()->Init(); }
    ~SaveBatchTest() override { batch.DisposeSaves(); }

    Json Pending(std::string_view key) const {
        const auto* value = pending.Find(key);
        return value != nullptr ? value->ToJson() : Json();
    }

    JsonValueMap pending;
    int attempts = 0;
    SaveBatch batch{pending, [this] { ++attempts; }};
};

// The hook is the owner's send attempt: it runs only while the loops run, so
// a save before start-up or after disposal moves the lists but sends nothing.
TEST_F(SaveBatchTest, TheSendHookRunsOnlyBetweenStartAndDispose) {
    batch.AddToAutoDelaySaveList("exp", 1);
    batch.SaveAllAndSend();
    EXPECT_EQ(attempts, 0);
    EXPECT_EQ(Pending("exp"), 1);

    batch.StartLoops(2.0f, 0.5f);
    batch.SaveAllAndSend();
    EXPECT_EQ(attempts, 1);

    batch.DisposeSaves();
    batch.SaveAllAndSend();
    RunFor(2.5);
    EXPECT_EQ(attempts, 1);
}

// The fast loop attempts a send every period (the retry of a refused message);
// the delayed list moves only with the slow loop.
TEST_F(SaveBatchTest, TheSlowLoopMovesTheDelayedListAndTheFastLoopRetries) {
    batch.StartLoops(2.0f, 0.5f);
    batch.AddToAutoDelaySaveList("curLevel", 4);
    RunFor(1.05);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(pending.IsEmpty());
    EXPECT_TRUE(batch.HasQueued());

    RunFor(1.0);
    EXPECT_EQ(Pending("curLevel"), 4);
    EXPECT_FALSE(batch.HasQueued());
    EXPECT_EQ(attempts, 5);
}

TEST_F(SaveBatchTest, ALaterPairOfAFieldWinsAndThePairsGoBackToThePool) {
    batch.AddToAutoDelaySaveList("exp", 1);
    batch.AddToAutoDelaySaveList("date", std::string("20240101"));
    batch.AddToAutoDelaySaveList("exp", 2);
    batch.AutoSaveList(batch.autoDelaySaveList);
    EXPECT_EQ(Pending("exp"), 2);
    EXPECT_EQ(Pending("date"), "20240101");
    EXPECT_EQ(pending.Count(), 2u);
    EXPECT_TRUE(batch.autoDelaySaveList.empty());
    EXPECT_EQ(batch.keyValuePool.CountInactive(), 3);
}

}  // namespace
