#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using BrixelTest::AllocationsDuring;
using Engine::SceneObject;

// Counts the hooks, so the walks are seen to run while nothing is allocated.
class Hooks : public Engine::Component {
  public:
    explicit Hooks(int* calls) : calls_(calls) {}
    void OnEnable() override { ++*calls_; }
    void OnDisable() override { ++*calls_; }

  private:
    int* calls_;
};

// A board's worth of objects, each with parts of its own and components on every level, as the
// puzzle's blocks are; an object hidden and shown again runs its hooks down the whole tree.
class ActivityAllocationTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        SceneObject* board = SceneObject::Create("board");
        for (int i = 0; i < 20; ++i) {
            SceneObject* block = SceneObject::Create("block", board);
            block->AddComponent<Hooks>(&calls);
            SceneObject* face = SceneObject::Create("face", block);
            face->AddComponent<Engine::SpriteRenderer>();
            face->AddComponent<Hooks>(&calls);
            for (int part = 0; part < 4; ++part) {
                SceneObject::Create("part", face)->AddComponent<Hooks>(&calls);
            }
            blocks.push_back(block);
        }
    }

    void HideAndShowAll() {
        for (SceneObject* block : blocks) {
            block->SetActive(false);
        }
        for (SceneObject* block : blocks) {
            block->SetActive(true);
        }
    }

    std::vector<SceneObject*> blocks;
    int calls = 0;
};

TEST_F(ActivityAllocationTest, HidingAndShowingObjectsAllocatesNothingOnceWarm) {
    HideAndShowAll();
    calls = 0;
    EXPECT_EQ(AllocationsDuring([&] { HideAndShowAll(); }), 0);
    EXPECT_EQ(calls, 20 * 6 * 2);
}

class NestedActivityTest : public BrixelTest::EngineFixture {
  protected:
    int outerCalls = 0;
    int innerCalls = 0;
};

TEST_F(NestedActivityTest, AnObjectMadeActiveInsideAHookIsEnabledAndTheOuterWalkGoesOn) {
    // A walk that starts another walk from inside a hook keeps both snapshots apart.
    struct Starter : Engine::Component {
        SceneObject* other = nullptr;
        void OnEnable() override {
            if (other != nullptr) {
                other->SetActive(true);
            }
        }
    };
    SceneObject* inner = SceneObject::Create("inner");
    inner->SetActive(false);
    inner->AddComponent<Hooks>(&innerCalls);
    SceneObject* outer = SceneObject::Create("outer");
    outer->SetActive(false);
    outer->AddComponent<Starter>()->other = inner;
    outer->AddComponent<Hooks>(&outerCalls);
    outer->AddComponent<Hooks>(&outerCalls);
    outer->SetActive(true);
    EXPECT_TRUE(inner->ActiveInHierarchy());
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(outerCalls, 2) << "the outer walk went on past the inner one";
}

}  // namespace
