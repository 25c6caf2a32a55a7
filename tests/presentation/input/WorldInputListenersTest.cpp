/*
 * Sends simulated pointer events through the input module and the camera's raycaster to world
 * objects, and checks which callbacks run and in what order. Tests place boxes around the middle
 * of the screen, attach listeners, connectors or penetraters, and queue presses, moves and
 * releases that are handled as frames run. Callbacks write to a shared journal, which is compared
 * with the expected sequence. Connectors hand events to a listener elsewhere, penetraters hand
 * them to objects beneath.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/input/ClickConnector.h"
#include "presentation/input/ClickListener.h"
#include "presentation/input/ClickPenetrater.h"
#include "presentation/input/DragConnector.h"
#include "presentation/input/DragListener.h"
#include "presentation/input/DragPenetrater.h"
#include "presentation/input/EventConnector.h"
#include "presentation/input/EventListener.h"
#include "presentation/input/EventPenetrater.h"
#include "presentation/media/CameraMgr.h"
#include "support/EngineFixture.h"

namespace {

using Engine::PointerEvent;
using Engine::PointerEventData;
using Engine::SceneObject;
using QuorelCore::CameraMgr;
using QuorelCore::ClickListener;
using Journal = std::vector<std::string>;

// The game's set-up for taps on world objects: the camera manager's main camera at (100, 100),
// 100 pixels per unit on a 720 x 1280 screen, so pixel (360 + 100 dx, 640 + 100 dy) is world
// (100 + dx, 100 + dy); the world tap switch on; the event system with its input module.
class WorldInputListenersTest : public BrixelTest::EngineFixture {
  protected:
    WorldInputListenersTest() {
        Engine::Application::SetScreenSize(720, 1280);
        CameraMgr::Instance()->Init();
        CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
        SceneObject* events = SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        RunFrames(1);
    }

    // A unit box at world (100 + dx, 100 + dy), drawn at `order` (higher is on top).
    static SceneObject* Box(const char* name, float dx, float dy, int order = 0) {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform().SetPosition({100 + dx, 100 + dy, 0});
        obj->AddComponent<Engine::SpriteRenderer>()->sortingOrder = order;
        obj->AddComponent<Engine::BoxCollider2D>();
        return obj;
    }
    // The tap callbacks of a listener, written to the journal as "<name>:<what>".
    void Record(ClickListener* listener, const std::string& name, bool longPress = true) {
        // The name is copied into each callback because the argument is gone by the time of the
        // tap. The second part is kept as a bare pointer, so pass string literals only.
        auto note = [this, name](const char* what) {
            return [this, name, what](PointerEventData&) { journal_.push_back(name + ":" + what); };
        };
        listener->onPointerEnter += note("enter");
        listener->onPointerExit += note("exit");
        listener->onClickDown += note("down");
        listener->onClickUp += note("up");
        listener->onClick += note("click");
        listener->onDblClick += note("dbl");
        listener->onLongPressUp += note("longUp");
        // onLongPress can be left empty while its release is still recorded, because having that
        // callback decides whether a click follows a long hold.
        if (longPress) {
            listener->onLongPress +=
                [this, name](SceneObject&) { journal_.push_back(name + ":long"); };
        }
    }
    // Only presses, releases and clicks, which is what most cases look at.
    Journal Presses() const {
        Journal kept;
        for (const std::string& line : journal_) {
            if (line.find(":enter") == std::string::npos &&
                line.find(":exit") == std::string::npos) {
                kept.push_back(line);
            }
        }
        return kept;
    }
    // This only queues the event; nothing reaches a listener until the test runs a frame.
    void Pointer(PointerEvent::Kind kind, float x, float y) {
        Runtime().QueuePointer({kind, 0, {x, y}});
    }
    void Tap(float x = 360, float y = 640) {
        // Press and release get a frame each, so the listener sees them as separate steps.
        Pointer(PointerEvent::Kind::Down, x, y);
        RunFrames(1);
        Pointer(PointerEvent::Kind::Up, x, y);
        RunFrames(1);
    }

    // A press at the middle, a move 40 pixels right and the release there, a frame each.
    void Drag() {
        Pointer(PointerEvent::Kind::Down, 360, 640);
        RunFrames(1);
        // Pixel 400 is 0.4 units right of the middle, still inside the box's half width of 0.5, so
        // the release lands on the object that was pressed.
        Pointer(PointerEvent::Kind::Move, 400, 640);
        RunFrames(1);
        Pointer(PointerEvent::Kind::Up, 400, 640);
        RunFrames(1);
    }

    Journal journal_;
};

TEST_F(WorldInputListenersTest, ATapThroughTheRaycasterReportsDownUpClickOnlyWhileTheSwitchIsOn) {
    SceneObject* block = Box("Block", 0, 0);
    Record(ClickListener::GetForm2D(block, true), "Block");

    Tap();
    EXPECT_EQ((Journal{"Block:down", "Block:up", "Block:click"}), Presses());

    journal_.clear();
    CameraMgr::Instance()->SetWorldRaycasterEnabled(false);
    Tap();
    // The pause keeps the later tap from being paired with the first one as a double click, which
    // would add "dbl" to the journal.
    Clock().Advance(1);
    Tap();
    EXPECT_TRUE(journal_.empty());

    CameraMgr::Instance()->SetWorldRaycasterEnabled(true);
    Tap();
    EXPECT_EQ((Journal{"Block:down", "Block:up", "Block:click"}), Presses());
}

// A press held for a while, then released on the object.
struct HoldCase {
    const char* label;
    bool assignLongPress;
    double holdSeconds;
    Journal expected;
};

// Runs the base fixture once per HoldCase, changing only the hold time and whether a long press
// callback is assigned.
class LongPressTest : public WorldInputListenersTest,
                      public ::testing::WithParamInterface<HoldCase> {};

TEST_P(LongPressTest, TheLongPressTakesThePlaceOfTheClickOnlyWithItsCallback) {
    const HoldCase& c = GetParam();
    Record(ClickListener::GetForm2D(Box("B", 0, 0), true), "B", c.assignLongPress);
    Pointer(PointerEvent::Kind::Down, 360, 640);
    // The press stays down while the clock runs; the long press needs about one second, so 1.5
    // passes it and 0.8 does not.
    RunFor(c.holdSeconds);
    Pointer(PointerEvent::Kind::Up, 360, 640);
    RunFrames(1);
    EXPECT_EQ(c.expected, Presses()) << c.label;
}

// With the callback, "long" replaces the click. Without it the hold still counts as long, so
// "longUp" appears, but the click is reported as well. The early release has neither.
INSTANTIATE_TEST_SUITE_P(
    Holds, LongPressTest,
    ::testing::Values(
        HoldCase{"long press assigned", true, 1.5, {"B:down", "B:long", "B:up", "B:longUp"}},
        HoldCase{
            "only its release assigned", false, 1.5, {"B:down", "B:up", "B:longUp", "B:click"}},
        HoldCase{"released early", true, 0.8, {"B:down", "B:up", "B:click"}}));

TEST_F(WorldInputListenersTest, TheLongPressFiresOnceInTheFirstFrameAtItsDuration) {
    ClickListener* listener = ClickListener::GetForm2D(Box("B", 0, 0), true);
    Record(listener, "B");
    Pointer(PointerEvent::Kind::Down, 360, 640);
    // 0.9 seconds are too short and 0.9 + 0.2 = 1.1 are enough, which puts the limit between them.
    // The two further seconds show that the callback is not repeated while the finger stays down.
    RunFor(0.9);
    EXPECT_FALSE(listener->isLongPressTriggered);
    RunFor(0.2);
    EXPECT_TRUE(listener->isLongPressTriggered);
    RunFor(2);
    EXPECT_EQ((Journal{"B:down", "B:long"}), Presses());
    Pointer(PointerEvent::Kind::Up, 360, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"B:down", "B:long", "B:up", "B:longUp"}), Presses());
    EXPECT_FALSE(listener->isPointerDown);
    // The lifted finger leaves the object, and that exit ends the long press.
    EXPECT_FALSE(listener->isLongPressTriggered);
}

TEST_F(WorldInputListenersTest, APressThatLeavesTheObjectNeverBecomesALongPress) {
    ClickListener* listener = ClickListener::GetForm2D(Box("B", 0, 0), true);
    Record(listener, "B");
    Pointer(PointerEvent::Kind::Down, 360, 640);
    RunFrames(1);
    Pointer(PointerEvent::Kind::Move, 600, 640);  // off the box
    RunFrames(1);
    Pointer(PointerEvent::Kind::Move, 362, 640);  // back on it
    // Back on the object, the press is held well past the long press time; the exit before must
    // have ended it for good, so coming back doesn't start a new count.
    RunFor(1.5);
    Pointer(PointerEvent::Kind::Up, 362, 640);
    RunFrames(1);

    EXPECT_FALSE(listener->isLongPressTriggered);
    const Journal seen = Presses();
    ASSERT_GE(seen.size(), 2u);
    // Only the first two entries are fixed, so whether a click follows the release is left open.
    // The loop below searches for "long", which also matches "longUp".
    EXPECT_EQ((Journal{"B:down", "B:up"}), Journal(seen.begin(), seen.begin() + 2));
    for (const std::string& line : journal_) {
        EXPECT_EQ(std::string::npos, line.find("long")) << line;
    }
    EXPECT_NE(journal_.end(), std::find(journal_.begin(), journal_.end(), "B:exit"));
}

TEST_F(WorldInputListenersTest, TheSecondQuickTapAlsoReportsADoubleClickAndTheThirdDoesNot) {
    Record(ClickListener::GetForm2D(Box("B", 0, 0), true), "B");
    Tap();
    Tap();
    Tap();
    // The second tap reports "dbl" before its "click". The third starts afresh instead of pairing
    // with the second.
    EXPECT_EQ((Journal{"B:down", "B:up", "B:click", "B:down", "B:up", "B:dbl", "B:click", "B:down",
                       "B:up", "B:click"}),
              Presses());
}

TEST_F(WorldInputListenersTest, CallbacksAreMulticastAndDestroyingTheListenerDropsThem) {
    SceneObject* block = Box("B", 0, 0);
    ClickListener* listener = ClickListener::GetForm2D(block, true);
    // The shared pointer serves as a probe: its count is 2 while the listener holds the callback
    // that captured it.
    auto target = std::make_shared<int>(0);
    listener->onClickDown += [target, this](PointerEventData&) { journal_.push_back("first"); };
    listener->onClickDown += [this](PointerEventData&) { journal_.push_back("second"); };
    EXPECT_EQ(listener, ClickListener::Get(block));  // one listener per object

    Tap();
    EXPECT_EQ((Journal{"first", "second"}), journal_);
    EXPECT_EQ(2, target.use_count());

    Engine::Object::Destroy(listener);
    RunFrames(1);
    // Back at 1, the callback and what it captured were released with the listener. The frame
    // before is needed because Destroy is carried out with it.
    EXPECT_EQ(1, target.use_count());
}

TEST_F(WorldInputListenersTest, AHandlerMayClearTheCallbacksItIsCalledFrom) {
    ClickListener* listener = ClickListener::GetForm2D(Box("B", 0, 0), true);
    listener->onClick += [this, listener](PointerEventData&) {
        journal_.push_back("first");
        // Clearing takes effect at once: the second callback is skipped even in the tap being
        // reported, and the next tap finds none.
        listener->ClearAllEvent();
    };
    listener->onClick += [this](PointerEventData&) { journal_.push_back("second"); };
    Tap();
    Clock().Advance(1);
    Tap();
    EXPECT_EQ((Journal{"first"}), journal_);
}

TEST_F(WorldInputListenersTest, CollidersAreAddedOnlyWhereAsked) {
    SceneObject* bare = SceneObject::Create("Bare");
    // The flag false leaves the object without a collider; the raycaster then has nothing to hit
    // unless one is added elsewhere.
    ClickListener::GetForm2D(bare, false);
    EXPECT_EQ(nullptr, bare->GetComponent<Engine::BoxCollider2D>());

    SceneObject* boxed = Box("Boxed", 0, 0);
    ClickListener* listener = ClickListener::GetForm2D(boxed, true);
    // Asked to add a collider, GetForm2D keeps the one that Box made.
    EXPECT_EQ(1u, boxed->GetComponents<Engine::BoxCollider2D>().size());

    // GetBoxCollider2D does not look for the one already there, then keeps its own.
    Engine::BoxCollider2D* own = listener->GetBoxCollider2D();
    EXPECT_EQ(2u, boxed->GetComponents<Engine::BoxCollider2D>().size());
    EXPECT_EQ(own, listener->GetBoxCollider2D());
    EXPECT_EQ(2u, boxed->GetComponents<Engine::BoxCollider2D>().size());

    SceneObject* solid = SceneObject::Create("Solid");
    // The 3D form adds a BoxCollider, a different component from the 2D one checked above.
    QuorelCore::DragListener::GetForm3D(solid, true);
    EXPECT_NE(nullptr, solid->GetComponent<Engine::BoxCollider>());
}

TEST_F(WorldInputListenersTest, AConnectorMakesItsTapsTheListenersOwnAndDoesNothingAlone) {
    SceneObject* handle = Box("Handle", 0, 0);
    SceneObject* card = Box("Card", 3, 0);
    // The card is out of reach of the tap, so whatever it reports must have come through the
    // connector on the handle.
    ClickListener* listener = ClickListener::GetForm2D(card, true);
    Record(listener, "Card");
    QuorelCore::ClickConnector* connector = QuorelCore::ClickConnector::Get(handle);

    Tap();  // no listener yet
    EXPECT_TRUE(journal_.empty());

    connector->listener = listener;
    Clock().Advance(1);
    Pointer(PointerEvent::Kind::Down, 360, 640);
    RunFrames(1);
    // The press is stored in the listener itself, not just passed to its callbacks, so long press
    // and click logic run there as for a direct tap.
    EXPECT_TRUE(listener->isPointerDown);
    Pointer(PointerEvent::Kind::Up, 360, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"Card:down", "Card:up", "Card:click"}), Presses());
}

// Three boxes on one spot, the penetrater's on top; the listeners beneath in drawing order.
struct PenetrateCase {
    const char* label;
    bool isPenetrateOnce;
    bool middleListens;
    Journal expected;
};

class ClickPenetraterTest : public WorldInputListenersTest,
                            public ::testing::WithParamInterface<PenetrateCase> {};

// The cover has the highest order and is hit first, so the two boxes beneath are reached only
// through its penetrater.
TEST_P(ClickPenetraterTest, PassesTapsBeneathInHitOrder) {
    const PenetrateCase& c = GetParam();
    SceneObject* cover = Box("Cover", 0, 0, 3);
    QuorelCore::ClickPenetrater::Add(cover)->isPenetrateOnce = c.isPenetrateOnce;
    SceneObject* middle = Box("Middle", 0, 0, 2);
    // Without a listener the middle box still has its collider and remains the next object hit.
    if (c.middleListens) {
        Record(ClickListener::Get(middle), "Middle");
    }
    Record(ClickListener::Get(Box("Bottom", 0, 0, 1)), "Bottom");

    Tap();
    EXPECT_EQ(c.expected, Presses()) << c.label;
}

// Passing to every object goes step by step: each press, then each release, then each click, from
// top to bottom. In the last case the single pass is spent on the middle box, which has no
// handler, and the bottom box gets nothing.
INSTANTIATE_TEST_SUITE_P(Stacks, ClickPenetraterTest,
                         ::testing::Values(
                             PenetrateCase{
                                 "once", true, true, {"Middle:down", "Middle:up", "Middle:click"}},
                             PenetrateCase{"every one",
                                           false,
                                           true,
                                           {"Middle:down", "Bottom:down", "Middle:up", "Bottom:up",
                                            "Middle:click", "Bottom:click"}},
                             PenetrateCase{"once, to one without a handler", true, false, {}}));

TEST_F(WorldInputListenersTest, APenetraterAloneUnderThePointerPassesNothingAndCanBeRemoved) {
    SceneObject* cover = Box("Cover", 0, 0);
    // Even when set to pass to every object, the penetrater reaches only those under the pointer;
    // the other box is three units away.
    QuorelCore::ClickPenetrater::Add(cover)->isPenetrateOnce = false;
    Record(ClickListener::Get(Box("Elsewhere", 3, 0)), "Elsewhere");
    Tap();
    EXPECT_TRUE(journal_.empty());

    SceneObject* under = Box("Under", 0, 0, -1);
    Record(ClickListener::Get(under), "Under");
    QuorelCore::ClickPenetrater::Remove(cover);
    // The component goes away with the frame, so the look-up and the tap have to wait for it.
    RunFrames(1);
    EXPECT_EQ(nullptr, cover->GetComponent<QuorelCore::ClickPenetrater>());
    Clock().Advance(1);
    Tap();
    EXPECT_TRUE(journal_.empty());  // the cover now takes the tap itself, with no handler
}

TEST_F(WorldInputListenersTest, ADragListenerReportsTheDragAndItsTaps) {
    SceneObject* piece = Box("Piece", 0, 0);
    QuorelCore::DragListener* listener = QuorelCore::DragListener::GetForm2D(piece, true);
    auto note = [this](const char* what) {
        return [this, what](PointerEventData&) { journal_.push_back(what); };
    };
    listener->onInitializePotentialDrag += note("init");
    listener->onBeginDrag += note("begin");
    listener->onDrag += note("drag");
    listener->onEndDrag += note("end");
    listener->onDrop += note("drop");
    listener->onClickDown += note("down");
    listener->onClickUp += note("up");
    listener->onClick += note("click");

    Drag();

    // The press gives "down" and "init", the move "begin" and "drag", the release the rest. A drag
    // does not suppress the click here, because the release is over the same object; for the same
    // reason the piece receives its own drop.
    EXPECT_EQ((Journal{"down", "init", "begin", "drag", "up", "click", "drop", "end"}), journal_);
}

TEST_F(WorldInputListenersTest, DragConnectorAndPenetraterHandTheDragOn) {
    SceneObject* handle = Box("Handle", 0, 0, 2);
    SceneObject* beneath = Box("Beneath", 0, 0, 1);
    SceneObject* remote = Box("Remote", 3, 0);
    auto* remoteListener = QuorelCore::DragListener::Get(remote);
    auto* beneathListener = QuorelCore::DragListener::Get(beneath);
    // Captured by reference in the callbacks below, so it has to live until the drag is over.
    Journal dragObjects;
    for (auto [listener, name] :
         {std::pair{remoteListener, "Remote"}, std::pair{beneathListener, "Beneath"}}) {
        const std::string who = name;
        listener->onBeginDrag +=
            [this, who](PointerEventData&) { journal_.push_back(who + ":begin"); };
        listener->onDrag += [this, who, &dragObjects](PointerEventData& data) {
            journal_.push_back(who + ":drag");
            dragObjects.push_back(data.pointerDrag ? data.pointerDrag->Name() : "");
        };
        listener->onEndDrag += [this, who](PointerEventData&) { journal_.push_back(who + ":end"); };
    }
    // The remote listener is out of the pointer's reach and gets the drag through the connector,
    // the one beneath through the penetrater.
    QuorelCore::DragConnector::Get(handle)->listener = remoteListener;
    QuorelCore::DragPenetrater::Add(handle);

    Drag();

    EXPECT_EQ((Journal{"Remote:begin", "Beneath:begin", "Remote:drag", "Beneath:drag", "Remote:end",
                       "Beneath:end"}),
              journal_);
    // During the pass to the object beneath, pointerDrag names that object, whereas the connected
    // listener still sees the handle. Handlers must not take it for their own object.
    EXPECT_EQ((Journal{"Handle", "Beneath"}), dragObjects);
}

TEST_F(WorldInputListenersTest, TheAllEventsFamilyReportsConnectsAndPassesTapsAndDrags) {
    SceneObject* cover = Box("Cover", 0, 0, 2);
    SceneObject* beneath = Box("Beneath", 0, 0, 1);
    SceneObject* remote = Box("Remote", 3, 0);
    // One EventListener takes both taps and drags, unlike the separate click and drag listeners
    // above.
    auto* remoteListener = QuorelCore::EventListener::GetForm2D(remote, true);
    auto* beneathListener = QuorelCore::EventListener::Get(beneath);
    for (auto [listener, name] :
         {std::pair{remoteListener, "Remote"}, std::pair{beneathListener, "Beneath"}}) {
        const std::string who = name;
        auto note = [this, who](const char* what) {
            return [this, who, what](PointerEventData&) { journal_.push_back(who + ":" + what); };
        };
        listener->onClickDown += note("down");
        listener->onClickUp += note("up");
        listener->onClick += note("click");
        listener->onBeginDrag += note("begin");
        listener->onEndDrag += note("end");
    }
    QuorelCore::EventConnector::Get(cover)->listener = remoteListener;
    // With no setting changed, connector and penetrater both act on the cover, and in each step
    // the connected listener comes before the one beneath.
    QuorelCore::EventPenetrater::Get(cover);

    Tap();
    EXPECT_EQ((Journal{"Remote:down", "Beneath:down", "Remote:up", "Beneath:up", "Remote:click",
                       "Beneath:click"}),
              journal_);

    journal_.clear();
    Clock().Advance(1);
    Drag();
    // The release reports "up" and "click" before "end", so a handler that tidies up on the drag's
    // end runs after the click.
    EXPECT_EQ((Journal{"Remote:down", "Beneath:down", "Remote:begin", "Beneath:begin", "Remote:up",
                       "Beneath:up", "Remote:click", "Beneath:click", "Remote:end", "Beneath:end"}),
              journal_);

    // Selection events come from whoever drives a selection.
    int selected = 0;
    remoteListener->onSelect += [&selected](Engine::BaseEventData&) { ++selected; };
    Engine::BaseEventData selection(Engine::EventSystem::Current());
    // No pointer is involved: the event is made by hand and given to the connector, which must
    // forward it to its listener like the taps.
    QuorelCore::EventConnector::Get(cover)->OnSelect(selection);
    EXPECT_EQ(1, selected);
}

}  // namespace
