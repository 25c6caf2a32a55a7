#include "core/timer/TickMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace {

using QuorelCore::Action;
using QuorelCore::TickMgr;
using QuorelCore::TickUpdateType;

class TickMgrTest : public BrixelTest::EngineSingletonFixture {
  protected:
    void SetUp() override {
        mgr = TickMgr::Instance();
        mgr->Init();
    }

    Action Rec(std::string name) {
        return Action::FromFunction([this, name = std::move(name)] { calls.push_back(name); });
    }
    Action Throwing(std::string name) {
        return Action::FromFunction([this, name = std::move(name)] {
            calls.push_back(name);
            throw std::runtime_error(name + " failed");
        });
    }

    TickMgr* mgr = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TickMgrTest, GeneralListThenUpdateListsByPriorityThenLateLists) {
    mgr->Add(Rec("late0"), TickUpdateType::LateTick, 0);
    mgr->Add(Rec("update9"), TickUpdateType::TickUpdate, 9);
    mgr->Add(Rec("update0"), TickUpdateType::TickUpdate, 0);
    mgr->Add(Rec("general"));
    mgr->Add(Rec("update0b"), TickUpdateType::TickUpdate, 0);
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"general", "update0", "update0b", "update9", "late0"}),
              calls);
}

TEST_F(TickMgrTest, FixedListsRunOncePerFixedStep) {
    Engine::Time::SetFixedDeltaTime(0.25f);
    mgr->Add(Rec("fixed"), TickUpdateType::FixedTick, 3);
    Clock().Advance(1.0);
    Runtime().RunFrame();
    EXPECT_EQ(4u, calls.size());
}

TEST_F(TickMgrTest, PriorityIsClampedIntoItsTenSlots) {
    mgr->Add(Rec("high"), TickUpdateType::LateTick, 25);
    mgr->Add(Rec("low"), TickUpdateType::LateTick, -3);
    ASSERT_TRUE(mgr->lateUpdatesList[9]);
    EXPECT_EQ(1u, mgr->lateUpdatesList[9]->size());
    ASSERT_TRUE(mgr->lateUpdatesList[0]);
    EXPECT_EQ(1u, mgr->lateUpdatesList[0]->size());
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"low", "high"}), calls);
}

TEST_F(TickMgrTest, UnknownTickKindIsIgnored) {
    mgr->Add(Rec("odd"), static_cast<TickUpdateType>(7), 1);
    mgr->Remove(Rec("odd"), static_cast<TickUpdateType>(7), 1);
    RunFrames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TickMgrTest, EmptiedListGoesBackAndItsSlotIsEmptyAgain) {
    Action a = Rec("a");
    Action b = Rec("b");
    mgr->Add(a, TickUpdateType::TickUpdate, 4);
    mgr->Add(b, TickUpdateType::TickUpdate, 4);
    mgr->Remove(a, TickUpdateType::TickUpdate, 4);
    ASSERT_TRUE(mgr->updatesList[4]);
    mgr->Remove(b, TickUpdateType::TickUpdate, 4);
    EXPECT_FALSE(mgr->updatesList[4]);
    mgr->Remove(b, TickUpdateType::TickUpdate, 4);
    RunFrames(1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TickMgrTest, ActionAddedToAPriorityListDuringItsPassRunsInThatPass) {
    mgr->Add(Action::FromFunction([this] {
                 calls.push_back("first");
                 mgr->Add(Rec("added"), TickUpdateType::TickUpdate, 2);
             }),
             TickUpdateType::TickUpdate, 2);
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"first", "added"}), calls);
}

TEST_F(TickMgrTest, ActionThatEmptiesItsOwnListEndsThatListsWalkSafely) {
    Action self;
    self = Action::FromFunction([this, &self] {
        calls.push_back("self");
        mgr->Remove(self, TickUpdateType::TickUpdate, 1);
    });
    mgr->Add(self, TickUpdateType::TickUpdate, 1);
    mgr->Add(Rec("next"), TickUpdateType::TickUpdate, 2);
    RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"self", "next", "next"}), calls);
    EXPECT_FALSE(mgr->updatesList[1]);
}

TEST_F(TickMgrTest, FailingPriorityActionIsLoggedAndTheNextOneRuns) {
    mgr->Add(Throwing("bad"), TickUpdateType::TickUpdate, 0);
    mgr->Add(Rec("good"), TickUpdateType::TickUpdate, 0);
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"bad", "good"}), calls);
    EXPECT_TRUE(Log().HasContaining("bad failed"));
}

TEST_F(TickMgrTest, FailingGeneralActionEndsTheGeneralPassAndSkipsThePriorityLists) {
    mgr->Add(Throwing("bad"));
    mgr->Add(Rec("general after"));
    mgr->Add(Rec("update"), TickUpdateType::TickUpdate, 0);
    mgr->Add(Rec("late"), TickUpdateType::LateTick, 0);
    RunFrames(1);
    // The late step is a hook of its own and still runs.
    EXPECT_EQ((std::vector<std::string>{"bad", "late"}), calls);
    mgr->Remove(Throwing("bad"));
}

TEST_F(TickMgrTest, GeneralRemoveTakesTheFirstEqualAction) {
    Action a = Rec("a");
    mgr->Add(a);
    mgr->Add(a);
    mgr->Remove(a);
    RunFrames(1);
    EXPECT_EQ((std::vector<std::string>{"a"}), calls);
}

TEST_F(TickMgrTest, DestructionGivesEveryPriorityListBackToThePool) {
    auto& pool = QuorelCore::ListPool<Action>::s_ListPool();
    const int32_t activeBefore = pool.CountActive();
    mgr->Add(Rec("general"));
    mgr->Add(Rec("fixed"), TickUpdateType::FixedTick, 5);
    mgr->Add(Rec("update"), TickUpdateType::TickUpdate, 1);
    EXPECT_EQ(activeBefore + 2, pool.CountActive());
    Engine::Object::Destroy(mgr->GetSceneObject());
    RunFrames(1);
    EXPECT_EQ(activeBefore, pool.CountActive());
    // The frame of the destruction still ran them; nothing runs afterwards.
    const size_t ran = calls.size();
    RunFrames(2);
    EXPECT_EQ(ran, calls.size());
}

}  // namespace
