/*
 * Checks an immediate-mode GUI, in which controls exist only as calls made anew in each frame. A
 * small test component runs a function supplied by the test whenever the engine asks it to draw.
 * Tests queue a press by text or by position, run frames, and then look at what the controls
 * returned or at the calls recorded for the last finished frame. Other tests cover which drawers
 * are run, and what happens when one leaves a window open, throws or destroys another.
 */
#include "engine/gui/DebugGui.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiBehaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DebugGui;
using Kind = Engine::DebugGui::Call::Kind;

// Draws whatever the test gives it and remembers what its controls answered.
class Drawer : public Engine::GuiBehaviour {
  public:
    std::function<void(Drawer&)> draw;
    std::vector<bool> answers;
    int calls = 0;
    // Counted before the function runs, so a call that throws is counted too. An empty function is
    // allowed, for tests that only need the count.
    void OnGUI() override {
        ++calls;
        if (draw) {
            draw(*this);
        }
    }
};

class DebugGuiTest : public BrixelTest::EngineFixture {
  protected:
    // The scene object owns the drawer. The name matters when a test looks it up or has several.
    Drawer* MakeDrawer(std::function<void(Drawer&)> draw, const char* name = "gui") {
        Drawer* d = Engine::SceneObject::Create(name)->AddComponent<Drawer>();
        d->draw = std::move(draw);
        return d;
    }
};

TEST_F(DebugGuiTest, OnGuiRunsOnceStartedAndOnlyWhileEnabledAndActive) {
    Drawer* d = MakeDrawer(nullptr);
    Drawer* late = nullptr;
    // Set after the drawer is made. The null check keeps it to one new object, however many frames
    // follow.
    d->draw = [&late](Drawer&) {
        if (late == nullptr) {
            late = Engine::SceneObject::Create("late")->AddComponent<Drawer>();
        }
    };
    RunFrames(1);
    EXPECT_EQ(d->calls, 1);
    EXPECT_EQ(late->calls, 0) << "a drawer made during a frame starts in the next";
    RunFrames(2);
    EXPECT_EQ(d->calls, 3);
    // One call fewer than the first drawer, because it missed the frame it was made in.
    EXPECT_EQ(late->calls, 2);
    d->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(d->calls, 3);
    d->SetEnabled(true);
    d->GetSceneObject()->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(d->calls, 3);
}

TEST_F(DebugGuiTest, PressReachesOnlyTheNextFrameAndOnlyTheFirstControlOfThatText) {
    MakeDrawer([](Drawer& d) {
        d.answers.push_back(DebugGui::Button({0, 0, 10, 10}, "Go"));
        d.answers.push_back(DebugGui::Button({0, 20, 10, 10}, "Go"));
    });
    RunFrames(2);
    Drawer* d = Engine::SceneObject::Find("gui")->GetComponent<Drawer>();
    // Drops the answers of the two frames before the press, so that exactly four remain to
    // compare.
    d->answers.clear();
    DebugGui::Press("Go");
    RunFrames(2);
    // Two buttons over two frames: only the first button of the first frame answers true. The
    // press is used up there, so neither its twin nor the next frame sees it.
    EXPECT_EQ(d->answers, (std::vector<bool>{true, false, false, false}));
}

TEST_F(DebugGuiTest, PressOfATextNotDrawnIsDroppedAfterOneFrame) {
    bool drawButton = false;
    Drawer* d = MakeDrawer([&drawButton](Drawer& self) {
        if (drawButton) {
            self.answers.push_back(DebugGui::Button({0, 0, 10, 10}, "Late"));
        }
    });
    RunFrames(2);
    // Queued while no such button is drawn. The frame that follows discards it, so the button
    // appearing one frame later answers false.
    DebugGui::Press("Late");
    RunFrames(1);
    drawButton = true;
    RunFrames(1);
    EXPECT_EQ(d->answers, std::vector<bool>{false});
}

TEST_F(DebugGuiTest, ToggleFlipsOnlyWhenPressed) {
    bool value = true;
    // Toggle returns the new state and keeps none itself, so the result has to be stored and
    // passed in again next frame.
    MakeDrawer([&value](Drawer&) { value = DebugGui::Toggle({0, 0, 50, 20}, value, "Show"); });
    RunFrames(3);
    EXPECT_TRUE(value);
    DebugGui::Press("Show");
    RunFrames(1);
    EXPECT_FALSE(value);
    ASSERT_NE(DebugGui::Find("Show"), nullptr);
    // The recorded call shows the state after the press, not the one passed in.
    EXPECT_FALSE(DebugGui::Find("Show")->on);
    RunFrames(1);
    EXPECT_FALSE(value);
}

TEST_F(DebugGuiTest, WindowsAndScrollViewsPlaceTheirContentAndPointerPressesHitIt) {
    bool pressed = false;
    MakeDrawer([&pressed](Drawer&) {
        DebugGui::BeginWindow({100, 50, 300, 200}, "Win");
        DebugGui::BeginScrollView({10, 30, 200, 100}, {0, 40});
        // The button comes first in the expression on purpose: with the operands swapped, it would
        // no longer be drawn once pressed had become true.
        pressed = DebugGui::Button({5, 60, 50, 20}, "Inner") || pressed;
        DebugGui::EndScrollView();
        DebugGui::EndWindow();
    });
    RunFrames(2);
    const DebugGui::Call* inner = DebugGui::Find("Inner");
    ASSERT_NE(inner, nullptr);
    // Window, scroll view and button offsets add up: 100 + 10 + 5. The recorded rectangle is in
    // screen coordinates, which is also what PressAt expects.
    EXPECT_FLOAT_EQ(inner->rect.x, 115);
    EXPECT_FLOAT_EQ(inner->rect.y, 100);  // 50 + 30 + 60 - 40
    // The button covers x 115 to 165 and y 100 to 120, so y 90 is just above it and y 105 inside.
    DebugGui::PressAt({120, 90});
    RunFrames(1);
    EXPECT_FALSE(pressed) << "a point beside the button misses it";
    DebugGui::PressAt({120, 105});
    RunFrames(1);
    EXPECT_TRUE(pressed);
}

TEST_F(DebugGuiTest, WindowLeftOpenIsClosedSoTheDrawingsClipsBalance) {
    MakeDrawer([](Drawer&) {
        DebugGui::BeginWindow({0, 0, 100, 100}, "Open");
        DebugGui::Label({0, 0, 50, 20}, "text");
    });
    MakeDrawer([](Drawer&) { DebugGui::Label({0, 0, 50, 20}, "after"); }, "second");
    RunFrames(2);
    Engine::DrawList list;
    DebugGui::Collect(list);
    // Counts open clips through the command list. It must not drop below zero on the way, since a
    // pop without its push would be just as wrong as a clip left open at the end.
    int depth = 0;
    for (const Engine::DrawCommand& c : list.Commands()) {
        depth += c.kind == Engine::DrawCommand::Kind::PushClip ? 1 : 0;
        depth -= c.kind == Engine::DrawCommand::Kind::PopClip ? 1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    const DebugGui::Call* after = DebugGui::Find("after");
    ASSERT_NE(after, nullptr);
    EXPECT_FLOAT_EQ(after->rect.x, 0) << "the next drawer is not placed inside the open window";
}

// Each finished frame replaces the one before: frame 0 draws "even", frame 1 "odd", and after the
// second only one call is recorded.
TEST_F(DebugGuiTest, LastFrameHoldsOnlyTheCompleteFrameAndItsTexts) {
    int frame = 0;
    MakeDrawer([&frame](Drawer&) {
        DebugGui::Label({0, 0, 10, 10}, frame % 2 == 0 ? "even" : "odd");
        ++frame;
    });
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("even"));
    EXPECT_FALSE(DebugGui::HasText("odd"));
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("odd"));
    EXPECT_FALSE(DebugGui::HasText("even"));
    EXPECT_EQ(DebugGui::LastFrame().size(), 1u);
    EXPECT_TRUE(DebugGui::HasTextContaining("dd"));
}

TEST_F(DebugGuiTest, DrawerDestroyedByAnotherIsNotCalledAgainAndAThrowingDrawerDoesNotStopOthers) {
    Drawer* victim = nullptr;
    MakeDrawer([&victim](Drawer&) {
        // The victim is destroyed in the first frame, before its own turn. Clearing the pointer
        // keeps the later frames from destroying it twice.
        if (victim != nullptr) {
            Engine::Object::DestroyImmediate(victim->GetSceneObject());
            victim = nullptr;
        }
        throw std::runtime_error("broken drawer");
    });
    int victimCalls = 0;
    // Assigned only now, but the first drawer captured the variable by reference and no frame has
    // run yet, so it sees this value.
    victim = MakeDrawer([&victimCalls](Drawer&) { ++victimCalls; }, "victim");
    Drawer* last = MakeDrawer(nullptr, "last");
    RunFrames(3);
    EXPECT_EQ(victimCalls, 0);
    // The first drawer throws in all three frames, and the last one is still called in each.
    EXPECT_EQ(last->calls, 3);
}

}  // namespace
