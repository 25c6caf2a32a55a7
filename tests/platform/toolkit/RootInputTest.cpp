/*
 * Drives the root with pointer input and checks which object is hit and which events follow:
 * press, move, release, click, roll over and out, and touch monitors. Tests place boxes and groups
 * at known root coordinates, attach recorders with Watch, queue pointer actions through the
 * fixture and run frames so that the root handles them. The recorders append to one shared log, so
 * a comparison covers the order of events as well as their number. Hit tests ask the root directly
 * and need no frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/input/Input.h"
#include "toolkit/Controller.h"
#include "toolkit/Root.h"
#include "toolkit/StageInput.h"
#include "toolkit/Window.h"

namespace {

using Toolkit::Component;
using Toolkit::EventContext;
using Toolkit::EventListener;
using Toolkit::EventType;
using Toolkit::Object;
using Toolkit::Window;
using ToolkitTest::Box;
using ToolkitTest::Group;

// A full-screen window of a sorting order with nothing in it yet.
Window* Layer(Toolkit::Root& root, const std::string& name, int order) {
    auto w = std::make_unique<Window>();
    w->name = name;
    w->SetSortingOrder(order);
    // Window and content pane both cover the whole root, so a miss over an empty spot comes from
    // the pane not being opaque, not from its size.
    w->SetSize(root.Width(), root.Height());
    w->ContentPane()->SetSize(root.Width(), root.Height());
    return root.ShowWindow(std::move(w));
}

class RootInputTest : public ToolkitTest::ToolkitFixture {
  protected:
    // Records "<event> <sender>" for the given events of an object.
    void Watch(Object* o, std::initializer_list<EventType> types) {
        for (EventType t : types) {
            o->On(t).Add(EventListener::Function([this, t](EventContext& e) {
                // Indexed by the numeric value of EventType, so the entries must stay in the
                // enum's order.
                static const char* names[] = {"click", "begin", "move",    "end", "over",
                                              "out",   "added", "removed", "drop"};
                // The sender is the object whose listeners are running, not the one first touched.
                // A bubbling event therefore logs one line for each watched object it passes.
                log.push_back(std::string(names[static_cast<int>(t)]) + " " + e.sender->name);
            }));
        }
    }
    // Filled by the handlers from Watch; tests with several rounds clear it before the next one.
    std::vector<std::string> log;
};

TEST_F(RootInputTest, HitTestPicksTheTopmostTouchableObject) {
    Window* top = Layer(*root, "top", 4);
    Window* low = Layer(*root, "low", 2);  // added later but below by its order
    Object* lowBox = low->ContentPane()->AddChild(Box("lowBox", 0, 0, 200, 200));
    Object* topBox = top->ContentPane()->AddChild(Box("topBox", 100, 100, 200, 200));
    Object* lowLater = low->ContentPane()->AddChild(Box("lowLater", 0, 0, 50, 50));

    struct Case {
        const char* what;
        Engine::Vector2 point;
        Object* expected;
    };
    // topBox covers 100 to 300 on both axes, lowBox 0 to 200 and lowLater 0 to 50. So (150, 150)
    // lies in both large boxes, (10, 10) in the two low ones, and (60, 60) in lowBox alone.
    const Case cases[] = {
        {"a higher window wins over a lower one", {150, 150}, topBox},
        {"the later child of one parent wins", {10, 10}, lowLater},
        {"the lower window where the higher has nothing", {60, 60}, lowBox},
        {"an empty non-opaque window is not hit", {600, 1000}, nullptr},
        {"outside the root", {-5, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(root->HitTest(c.point), c.expected);
    }

    topBox->SetTouchable(false);
    EXPECT_EQ(root->HitTest({150, 150}), lowBox) << "a non-touchable object lets the touch through";
    // Each switch is put back before the next is tried, so that every check isolates one reason
    // for the touch falling through to lowBox.
    topBox->SetTouchable(true);
    topBox->SetVisible(false);
    EXPECT_EQ(root->HitTest({150, 150}), lowBox) << "a hidden object is not hit";
    topBox->SetVisible(true);
    top->SetTouchable(false);
    EXPECT_EQ(root->HitTest({150, 150}), lowBox)
        << "a non-touchable window hides its whole content from touches";
    top->SetTouchable(true);
    // low has order 2 and top has 4, so moving low to the front changes its place only among
    // windows of equal order.
    root->BringToFront(low);
    EXPECT_EQ(root->HitTest({150, 150}), topBox)
        << "bringing to front stays within the sorting order";
}

TEST_F(RootInputTest, OpaqueAndClippedComponents) {
    Window* w = Layer(*root, "w", 1);
    auto* panel =
        static_cast<Component*>(w->ContentPane()->AddChild(Group("panel", 100, 100, 100, 100)));
    // In root units the panel spans 100 to 200 and this child 150 to 250, so (230, 230) is on the
    // child but outside its parent.
    Object* sticking =
        panel->AddChild(Box("sticking", 50, 50, 100, 100));  // reaches out to (250, 250)

    EXPECT_EQ(root->HitTest({120, 120}), nullptr) << "an empty area of a non-opaque component";
    EXPECT_EQ(root->HitTest({230, 230}), sticking) << "a child outside an unclipped parent";
    // An opaque component catches touches on its own empty area, which went through before.
    panel->SetOpaque(true);
    EXPECT_EQ(root->HitTest({120, 120}), panel);
    panel->SetClipChildren(true);
    EXPECT_EQ(root->HitTest({230, 230}), nullptr) << "clipping hides the part outside";
    EXPECT_EQ(root->HitTest({170, 170}), sticking);

    // Clipping is turned off so that the mask alone limits the hits below.
    panel->SetClipChildren(false);
    Object* mask = panel->AddChild(Box("mask", 0, 0, 60, 60));
    panel->SetMask(mask);
    // The mask spans 100 to 160 in root units. The panel is still opaque, yet it does not catch
    // this point either: outside the mask the whole component is closed to touches.
    EXPECT_EQ(root->HitTest({170, 170}), nullptr) << "outside the mask's rectangle";
    // (155, 155) is also inside the mask, which was added after sticking and would win as the
    // later child if it could be hit.
    EXPECT_EQ(root->HitTest({155, 155}), sticking)
        << "inside the mask: the mask itself is never hit";
}

TEST_F(RootInputTest, EnginePointerPixelsAreFlippedAndScaledIntoRootSpace) {
    Object* box = root->AddChild(Box("box", 100, 200, 10, 10));
    Watch(box, {EventType::TouchBegin});
    Engine::PointerEvent e;
    e.kind = Engine::PointerEvent::Kind::Down;
    // Aims at the box's centre, (105, 205) in root units. Root y grows downwards and engine y
    // upwards, so the pixel position is (157.5, 1920 - 307.5) = (157.5, 1612.5).
    e.position = {1.5f * 105, 1920 - 1.5f * 205};  // origin bottom left, 1.5 pixels a unit
    Runtime().QueuePointer(e);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin box"}));
    EXPECT_EQ(root->TouchTarget(), box);
    EXPECT_TRUE(root->IsPointerOnUI());
    // The press is not swallowed: the engine's own input saw it too.
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

TEST_F(RootInputTest, ADisabledStageInputKeepsPressesFromTheToolkitOnly) {
    Object* box = root->AddChild(Box("box", 100, 200, 10, 10));
    Watch(box, {EventType::TouchBegin});
    // The component that passes pointer input to the root sits on the stage object. Disabling it
    // silences the toolkit without touching the root or its objects.
    auto* input = root->StageObject()->GetComponent<Toolkit::StageInput>();
    ASSERT_NE(input, nullptr);
    input->SetEnabled(false);
    Tap(105, 205);
    EXPECT_TRUE(log.empty());
    input->SetEnabled(true);
    Tap(105, 205);
    EXPECT_EQ(log, (std::vector<std::string>{"begin box"}));
}

TEST_F(RootInputTest, ClickFiresOnlyWhenReleasedOverThePressedObject) {
    auto* a = static_cast<Component*>(root->AddChild(Group("a", 0, 0, 100, 100)));
    Object* inner = a->AddChild(Box("inner", 0, 0, 100, 100));
    Object* b = root->AddChild(Box("b", 200, 0, 100, 100));
    Watch(inner, {EventType::Click, EventType::TouchEnd});
    Watch(b, {EventType::Click, EventType::TouchEnd});

    struct Case {
        const char* what;
        Engine::Vector2 press, release;
        std::vector<std::string> expected;
    };
    // The end event belongs to the object that was pressed, wherever the release happens, and
    // comes before the click. A press on nothing has no owner, so its release over b produces
    // neither event.
    const std::vector<Case> cases = {
        {"released where pressed", {50, 50}, {60, 60}, {"end inner", "click inner"}},
        {"released over another object", {50, 50}, {250, 50}, {"end inner"}},
        {"released over nothing", {50, 50}, {500, 500}, {"end inner"}},
        {"pressed on nothing, released on an object", {500, 500}, {250, 50}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Down(c.press.x, c.press.y);
        // The press gets a frame of its own; the move and the release are then handled together in
        // the next one.
        RunFrames(1);
        Move(c.release.x, c.release.y);
        Up(c.release.x, c.release.y);
        RunFrames(1);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(RootInputTest, TouchAndClickBubbleUntilStopped) {
    auto* outer = static_cast<Component*>(root->AddChild(Group("outer", 0, 0, 300, 300)));
    auto* middle = static_cast<Component*>(outer->AddChild(Group("middle", 0, 0, 300, 300)));
    Object* leaf = middle->AddChild(Box("leaf", 10, 10, 50, 50));
    // All three levels are watched, so the log shows the path from the leaf up to the outermost
    // group.
    for (Object* o : {static_cast<Object*>(outer), static_cast<Object*>(middle), leaf}) {
        Watch(o, {EventType::TouchBegin, EventType::Click});
    }
    Tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"begin leaf", "begin middle", "begin outer",
                                             "click leaf", "click middle", "click outer"}));

    log.clear();
    // This runs after the recorder that Watch already put on middle, so middle still logs its
    // click and only outer misses it. The touch begin is a separate event and bubbles as before.
    middle->OnClick().Add(EventListener::Function([](EventContext& e) { e.StopPropagation(); }));
    Tap(20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"begin leaf", "begin middle", "begin outer",
                                             "click leaf", "click middle"}));
}

TEST_F(RootInputTest, AnObjectMayDisposeItselfFromItsClickHandler) {
    auto* parent = static_cast<Component*>(root->AddChild(Group("parent", 0, 0, 100, 100)));
    Object* button = parent->AddChild(Box("button", 0, 0, 100, 100));
    Watch(parent, {EventType::Click});
    // The handler destroys the object whose event is being dispatched, so the dispatch must cope
    // with its sender going away before it would bubble to the parent.
    button->OnClick().Add(EventListener::Function([button](EventContext&) { button->Dispose(); }));
    Tap(50, 50);
    EXPECT_EQ(parent->NumChildren(), 0);
    EXPECT_TRUE(log.empty()) << "a disposed object's event goes no further";
    // The root must also drop its own reference to the pressed object.
    EXPECT_EQ(root->TouchTarget(), nullptr);
    Tap(50, 50);  // nothing left to hit; nothing dangles
    EXPECT_TRUE(log.empty());
}

TEST_F(RootInputTest, MovesGoToThePressedObjectWhileHeld) {
    Object* box = root->AddChild(Box("box", 0, 0, 100, 100));
    Watch(box, {EventType::TouchMove});
    Move(50, 50);  // not pressed: no move event
    RunFrames(1);
    Down(50, 50);
    // The only move that counts: it follows the press and precedes the release, and goes to box
    // although the pointer is far outside it.
    Move(400, 400);  // outside, still held
    RunFrames(1);
    Up(400, 400);
    Move(50, 50);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"move box"}));
}

TEST_F(RootInputTest, AMonitoredTouchReachesTheMonitorAnywhereUntilItEnds) {
    Object* handle = root->AddChild(Box("handle", 0, 0, 50, 50));
    Object* other = root->AddChild(Box("other", 300, 300, 50, 50));
    Watch(handle, {EventType::TouchMove, EventType::TouchEnd});
    // The monitor is tied to the id of the touch that began, so it has to be registered from the
    // event and not with a fixed number.
    handle->OnTouchBegin().Add(EventListener::Function(
        [this, handle](EventContext& e) { root->AddTouchMonitor(e.touchId, handle); }));
    Down(10, 10, 1);
    RunFrames(1);
    EXPECT_TRUE(root->IsTouchMonitoring(handle));
    // A second finger pressing elsewhere is not this touch.
    Down(310, 310, 2);
    // Neither this move nor the release below may reach handle, which watches touch 1 only.
    Move(320, 320, 2);
    Up(320, 320, 2);
    Move(600, 600, 1);
    RunFrames(1);
    Up(600, 600, 1);
    RunFrames(1);
    // handle is both the pressed object and the monitor, yet it gets each event once.
    EXPECT_EQ(log, (std::vector<std::string>{"move handle", "end handle"}));
    // The monitor is dropped when its touch ends, with no call to remove it.
    EXPECT_FALSE(root->IsTouchMonitoring(handle));
    (void)other;
}

TEST_F(RootInputTest, AMonitorOffThePressedPathGetsMoveAndEndDirectly) {
    Object* pressed = root->AddChild(Box("pressed", 0, 0, 50, 50));
    Object* watcher = root->AddChild(Box("watcher", 300, 300, 50, 50));
    Watch(pressed, {EventType::TouchMove, EventType::TouchEnd});
    Watch(watcher, {EventType::TouchMove, EventType::TouchEnd});
    Down(10, 10);
    RunFrames(1);
    // The press above gives no id and has 0, the id watched here. watcher is no ancestor of
    // pressed, so bubbling alone would not reach it.
    root->AddTouchMonitor(0, watcher);
    Move(20, 20);
    Up(20, 20);
    RunFrames(1);
    // For each event the pressed object comes first and the monitor second.
    EXPECT_EQ(log, (std::vector<std::string>{"move pressed", "move watcher", "end pressed",
                                             "end watcher"}));
}

TEST_F(RootInputTest, StageTouchEventsSeeEveryPress) {
    Object* box = root->AddChild(Box("box", 0, 0, 50, 50));
    std::vector<std::string> stage;
    // The root's own signal fires for a press on empty stage too. The initiator is then null, so
    // it is tested before its name is read.
    root->onTouchBegin.Add(EventListener::Function([&](EventContext& e) {
        stage.push_back(std::string("begin ") + (e.initiator != nullptr ? e.initiator->name : "-"));
    }));
    root->onTouchEnd.Add(EventListener::Function([&](EventContext& e) {
        stage.push_back(std::string("end ") + (e.initiator != nullptr ? e.initiator->name : "-"));
    }));
    Tap(10, 10);
    Tap(500, 500);
    EXPECT_EQ(stage, (std::vector<std::string>{"begin box", "end box", "begin -", "end -"}));
    // The answer follows the latest press, which landed on nothing.
    EXPECT_FALSE(root->IsPointerOnUI());
    (void)box;
}

TEST_F(RootInputTest, ADisplayGearHidesAChildFromTouches) {
    auto* panel = static_cast<Component*>(root->AddChild(Group("panel", 0, 0, 100, 100)));
    Object* box = panel->AddChild(Box("box", 0, 0, 100, 100));
    auto* c = panel->AddController(std::make_unique<Toolkit::Controller>("c1"));
    c->AddPage("0", "a");
    c->AddPage("1", "b");
    // The box is shown only on the page with id "1". The controller starts on its first page, "0",
    // so the gear hides the box at once, without a frame in between.
    c->AddDisplayGear(box, {"1"});
    // The panel is not opaque, so with its child hidden there is nothing to hit.
    EXPECT_EQ(root->HitTest({50, 50}), nullptr);
    c->SetSelectedIndex(1);
    EXPECT_EQ(root->HitTest({50, 50}), box);
}

}  // namespace

namespace {

// Inherits Watch and the log. Deriving does not run the base fixture's tests again, since each
// test is registered under its own suite name.
class RootHoverTest : public RootInputTest {};

TEST_F(RootHoverTest, RollOverAndOutFollowThePointerAcrossObjects) {
    Object* a = root->AddChild(Box("a", 0, 0, 100, 100));
    Object* b = root->AddChild(Box("b", 200, 0, 100, 100));
    Watch(a, {EventType::RollOver, EventType::RollOut});
    Watch(b, {EventType::RollOver, EventType::RollOut});
    Move(50, 50);
    Move(60, 60);  // still over a: nothing new
    // One move from a to b gives two events, the out before the over.
    Move(250, 50);
    Move(500, 500);
    // All four moves are queued for this one frame and still handled one by one; taking just the
    // last would log nothing.
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"over a", "out a", "over b", "out b"}));
}

}  // namespace
