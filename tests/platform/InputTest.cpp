/*
 * Feeds key and pointer events into the runtime's queue, runs whole frames, and checks the Input
 * state from two sides. A component records what its Update saw during a frame, and the tests
 * query Input after the frame has ended, when the state of that last frame still stands. Queued
 * events take effect at the next frame, before the components update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::PointerEvent;

// What Update saw of the keys.
class KeyWatcher : public Engine::Component {
  public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) {
            downs.push_back(Engine::Time::FrameCount());
        }
        held.push_back(Input::GetKey(KeyCode::Escape));
        if (Input::GetMouseButtonDown(0)) {
            pointerDowns.push_back(Input::MousePosition().x);
        }
    }
    std::vector<std::int64_t> downs;
    std::vector<bool> held;
    std::vector<float> pointerDowns;
};

class InputTest : public BrixelTest::EngineFixture {
  protected:
    // The first frame is spent here, so the first frame a test runs itself is number 2, and `held`
    // already has one false in it. The scene object owns the watcher, so the pointer is only
    // borrowed.
    void SetUp() override {
        watcher = Engine::SceneObject::Create("W")->AddComponent<KeyWatcher>();
        RunFrames(1);  // Start
    }
    KeyWatcher* watcher = nullptr;
};

TEST_F(InputTest, KeyDownHoldsOnlyInTheFrameTheKeyWentDown) {
    Runtime().QueueKeyDown(KeyCode::Escape);
    RunFrames(2);
    Runtime().QueueKeyUp(KeyCode::Escape);
    RunFrames(1);
    // Frame 1 ran in SetUp. The press shows in frames 2 and 3 as held but only in 2 as down, and
    // the release in frame 4 ends it, which gives false, true, true, false.
    EXPECT_EQ(watcher->downs, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(watcher->held, (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, ARepeatedDownWhileHeldIsNotANewPress) {
    Runtime().QueueKeyDown(KeyCode::Escape);
    RunFrames(1);
    Runtime().QueueKeyDown(KeyCode::Escape);
    RunFrames(1);
    EXPECT_EQ(watcher->downs.size(), 1u);
}

// Both edges are kept for the frame even though the key is no longer held at its end. Code that
// polls only GetKey would miss such a tap.
TEST_F(InputTest, APressAndReleaseInOneFrameStillCountsAsDown) {
    Runtime().QueueKeyDown(KeyCode::Home);
    Runtime().QueueKeyUp(KeyCode::Home);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Home));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Home));
    EXPECT_FALSE(Input::GetKey(KeyCode::Home));
}

TEST_F(InputTest, PointerEventsReachListenersBeforeUpdateAndAFailingListenerIsLogged) {
    std::vector<PointerEvent::Kind> seen;
    // The failing listener is registered first, so the second one can receive events only if
    // dispatch goes on after an exception.
    Input::AddPointerListener([](const PointerEvent&) { throw std::runtime_error("bad tap"); });
    int id = Input::AddPointerListener([&](const PointerEvent& e) { seen.push_back(e.kind); });
    Runtime().QueuePointer({PointerEvent::Kind::Down, 0, {12, 34}});
    Runtime().QueuePointer({PointerEvent::Kind::Move, 0, {15, 34}});
    RunFrames(1);
    EXPECT_THAT(seen, ::testing::ElementsAre(PointerEvent::Kind::Down, PointerEvent::Kind::Move));
    // Update runs after both events were applied, so the position it reads on the press is 15 from
    // the move, not 12 where the pointer went down.
    EXPECT_EQ(watcher->pointerDowns, (std::vector<float>{15}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::PointerEvents().size(), 2u);
    // One error for each of the two events: a listener that throws stays registered and is called
    // again.
    EXPECT_EQ(
        Log().Heads(Engine::LogType::Error),
        (std::vector<std::string>{"std::runtime_error: bad tap", "std::runtime_error: bad tap"}));

    Input::RemovePointerListener(id);
    Runtime().QueuePointer({PointerEvent::Kind::Up, 0, {15, 34}});
    RunFrames(1);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, EventsQueuedByAListenerWaitForTheNextFrame) {
    int calls = 0;
    Input::AddPointerListener([&](const PointerEvent&) {
        // Queues from inside the dispatch, and only on the first call. If the running dispatch
        // also took new events, `calls` would be 2 after the first frame already.
        if (++calls == 1) {
            Runtime().QueuePointer({PointerEvent::Kind::Up, 0, {}});
        }
    });
    Runtime().QueuePointer({PointerEvent::Kind::Down, 0, {}});
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
