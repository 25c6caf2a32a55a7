/*
 * Checks raycasts and the passing of pointer events through stacked objects. The fixture builds
 * three overlapping blocks seen by one camera; EventUtil raycasts at a position and sends events
 * to what it hits, and each Receiver writes what it gets into one shared list. The tests then
 * compare that list, so both the targets and the order of delivery count. An event system has to
 * exist for any hit to be found.
 */
#include "util/scene/EventUtil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "canvas/Graphic.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "util/reflect/NullReferenceException.h"

namespace {

using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector2;
using QuorelCore::EventUtil;
using ::testing::ElementsAre;

// One delivered event: handler kind, receiving object and what the event said.
struct Delivery {
    std::string kind;
    std::string target;
    std::string press;
    std::string rawPress;
    std::string drag;
    Vector2 position;
};

// The list is static and outlives each test, so the fixture empties it in both SetUp and TearDown.
// Otherwise deliveries of one test would show up in the next.
std::vector<Delivery>& Deliveries() {
    static std::vector<Delivery> deliveries;
    return deliveries;
}

// An empty reference becomes "-", so a field left unset in an event can be compared like a name.
std::string NameOf(const Engine::Ref<SceneObject>& o) {
    return o ? o->Name() : "-";
}

// Handles three kinds of event, so the same blocks serve the click, down and drag tests.
class Receiver : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IDragHandler {
  public:
    void OnPointerClick(PointerEventData& data) override { Record("Click", data); }
    void OnPointerDown(PointerEventData& data) override { Record("Down", data); }
    void OnDrag(PointerEventData& data) override { Record("Drag", data); }

  private:
    // Stores names and the position as they are at the moment of delivery, so later changes to the
    // event do not alter the record.
    void Record(const char* kind, const PointerEventData& data) {
        Deliveries().push_back({kind, Name(), NameOf(data.pointerPress),
                                NameOf(data.rawPointerPress), NameOf(data.pointerDrag),
                                data.position});
    }
};

std::vector<std::string> Targets() {
    std::vector<std::string> targets;
    for (const Delivery& d : Deliveries()) {
        targets.push_back(d.kind + ":" + d.target);
    }
    return targets;
}

// A world of 2-D blocks stacked at the screen centre under an orthographic
// camera with a 2-D raycaster, plus an event system.
class EventUtilTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Deliveries().clear();
        SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        SceneObject* cameraGo = SceneObject::Create("Main Camera");
        cameraGo->GetTransform().SetPosition({0, 0, -10});
        camera = cameraGo->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        EventUtil::Get2DRaycaster(camera);
        // The blocks are given no position of their own, so all three overlap and only the sorting
        // orders 10, 5 and 1 decide which is hit first.
        cover = Block("Cover", 10);
        top = Block("Top", 5);
        bottom = Block("Bottom", 1);
    }
    void TearDown() override { Deliveries().clear(); }

    SceneObject* Block(const std::string& name, int order, bool receives = true) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Engine::BoxCollider2D>();
        o->AddComponent<Engine::SpriteRenderer>()->sortingOrder = order;
        // Without a Receiver a block can still be hit by a raycast but records nothing.
        if (receives) {
            o->AddComponent<Receiver>();
        }
        return o;
    }
    // The event the covering block received.
    PointerEventData Incoming() {
        PointerEventData data(Engine::EventSystem::Current());
        data.position = kCentre;
        data.delta = {3, 4};
        // Marks Cover as the object that already had this event. The pass-through calls leave it
        // out, so their first target is Top.
        data.pointerCurrentRaycast.gameObject = cover;
        return data;
    }
    void Touch(Vector2 at) {
        // Queued input takes effect only when a frame runs, hence the single frame after it. The
        // pointer id is 0.
        Runtime().QueuePointer({Engine::PointerEvent::Kind::Down, 0, at});
        RunFrames(1);
    }

    static constexpr Vector2 kCentre{540, 960};
    Engine::Camera* camera = nullptr;
    SceneObject* cover = nullptr;
    SceneObject* top = nullptr;
    SceneObject* bottom = nullptr;
};

std::vector<std::string> ResultNames(const std::vector<Engine::RaycastResult>& results) {
    std::vector<std::string> names;
    for (const auto& r : results) {
        names.push_back(NameOf(r.gameObject));
    }
    return names;
}

TEST_F(EventUtilTest, RaycastResultsComeTopmostFirst) {
    EXPECT_THAT(ResultNames(EventUtil::GetPosRaycastResults(kCentre)),
                ElementsAre("Cover", "Top", "Bottom"));
    // A point with nothing under it gives an empty list, not an error.
    EXPECT_TRUE(EventUtil::GetPosRaycastResults({0, 0}).empty());
}

TEST_F(EventUtilTest, CanvasGraphicsLieAboveTheWorld) {
    EventUtil::GetUIRaycaster(camera);
    SceneObject* button = SceneObject::Create("Button", camera->GetSceneObject());
    // The button uses the same numbers as kCentre, so one raycast meets it and the blocks. It has
    // no sorting order set and still comes first.
    button->GetTransform().SetPosition({540, 960, 0});
    button->AddComponent<Canvas::Graphic>();
    EXPECT_THAT(ResultNames(EventUtil::GetPosRaycastResults(kCentre)),
                ElementsAre("Button", "Cover", "Top", "Bottom"));
}

TEST_F(EventUtilTest, TapPassThroughOnceReachesOnlyTheTopmostOtherHit) {
    // The hits are Cover, Top and Bottom. Cover is skipped as the incoming target, Top gets the
    // click, and the true flag ends the pass there.
    EventUtil::PenetrateExecuteClick(Incoming(), Engine::ExecuteEvents::pointerClickHandler, true);
    ASSERT_THAT(Targets(), ElementsAre("Click:Top"));
    const Delivery& d = Deliveries().front();
    // Both press fields name the receiver of this delivery, not Cover from the incoming event, and
    // the drag field stays empty for a tap.
    EXPECT_EQ("Top", d.press);
    EXPECT_EQ("Top", d.rawPress);
    EXPECT_EQ("-", d.drag);
    // A fresh event: nothing of the incoming one is copied.
    EXPECT_EQ(Vector2(), d.position);
}

TEST_F(EventUtilTest, TapPassThroughReachesEveryOtherHitInOrder) {
    // With false the pass goes on after Top, and Cover is still left out.
    EventUtil::PenetrateExecuteClick(Incoming(), Engine::ExecuteEvents::pointerDownHandler, false);
    EXPECT_THAT(Targets(), ElementsAre("Down:Top", "Down:Bottom"));
}

TEST_F(EventUtilTest, PassThroughOnceStopsEvenWhenTheFirstHitHasNoHandler) {
    // A disabled receiver handles nothing, yet Top remains a hit. With the once flag it uses up
    // the only try and Bottom gets nothing; without it the pass moves on to Bottom.
    top->GetComponent<Receiver>()->SetEnabled(false);
    EventUtil::PenetrateExecuteClick(Incoming(), Engine::ExecuteEvents::pointerClickHandler, true);
    EXPECT_TRUE(Deliveries().empty());
    EventUtil::PenetrateExecuteClick(Incoming(), Engine::ExecuteEvents::pointerClickHandler, false);
    EXPECT_THAT(Targets(), ElementsAre("Click:Bottom"));
}

TEST_F(EventUtilTest, DragPassThroughSetsTheDragObject) {
    EventUtil::PenetrateExecuteDrag(Incoming(), Engine::ExecuteEvents::dragHandler, true);
    ASSERT_THAT(Targets(), ElementsAre("Drag:Top"));
    // A drag fills pointerDrag and leaves pointerPress empty, the reverse of a tap. The raw press
    // is set in both cases.
    EXPECT_EQ("-", Deliveries().front().press);
    EXPECT_EQ("Top", Deliveries().front().rawPress);
    EXPECT_EQ("Top", Deliveries().front().drag);
}

TEST_F(EventUtilTest, ExecuteClickEventSendsAFreshClick) {
    EventUtil::ExecuteClickEvent(bottom);
    EXPECT_THAT(Targets(), ElementsAre("Click:Bottom"));
    // A null target is ignored, so the count stays at the one click from before.
    EventUtil::ExecuteClickEvent(nullptr);
    EXPECT_EQ(1u, Deliveries().size());
}

TEST_F(EventUtilTest, RaycastersAreAddedOnceAndSwitched) {
    Engine::Physics2DRaycaster* raycaster = EventUtil::Get2DRaycaster(camera);
    // The fixture already added this raycaster, so repeated calls return the same component. The
    // count of 1 below confirms that none was added.
    EXPECT_EQ(raycaster, EventUtil::Get2DRaycaster(camera));
    EXPECT_NE(nullptr, EventUtil::Get3DRaycaster(camera));
    EXPECT_EQ(1u, camera->GetSceneObject()->GetComponents<Engine::Physics2DRaycaster>().size());

    EventUtil::Set2DRaycasterEnabled(camera, false);
    EXPECT_FALSE(raycaster->Enabled());
    // Disabling keeps the component but takes its hits away, and enabling it brings back all 3
    // blocks.
    EXPECT_TRUE(EventUtil::GetPosRaycastResults(kCentre).empty());
    EventUtil::Set2DRaycasterEnabled(camera, true);
    EXPECT_EQ(3u, EventUtil::GetPosRaycastResults(kCentre).size());

    // This test has not asked for a UI raycaster before, so the setter must work without an
    // earlier Get call, and the getter must then return the disabled one.
    EventUtil::SetUIRaycasterEnabled(camera, false);
    EXPECT_FALSE(EventUtil::GetUIRaycaster(camera)->Enabled());
    EventUtil::Set3DRaycasterEnabled(camera, false);
    EXPECT_FALSE(EventUtil::Get3DRaycaster(camera)->Enabled());
    EXPECT_THROW(EventUtil::Get2DRaycaster(nullptr), QuorelCore::NullReferenceException);
}

TEST_F(EventUtilTest, FirstTouchQueries) {
    // With no touch at all there is no first touch to ask about, so this throws. A touch over
    // empty space, further down, gives null instead.
    EXPECT_THROW(EventUtil::GetTopRaycastResult(), std::out_of_range);
    Touch(kCentre);
    EXPECT_EQ(cover, EventUtil::GetTopRaycastResult());
    EXPECT_TRUE(EventUtil::IsPointerOnEventObj());
    // True when nothing lies under the touch.
    EXPECT_FALSE(EventUtil::HasRaycastResult());

    // The pointer stays down and only moves, to a spot near the corner away from the blocks, so
    // the queries still have a touch to work with.
    Runtime().QueuePointer({Engine::PointerEvent::Kind::Move, 0, {5, 5}});
    RunFrames(1);
    EXPECT_EQ(nullptr, EventUtil::GetTopRaycastResult());
    EXPECT_FALSE(EventUtil::IsPointerOnEventObj());
    EXPECT_TRUE(EventUtil::HasRaycastResult());
}

TEST_F(EventUtilTest, WithoutAnEventSystemNothingLiesUnderThePointer) {
    // The event must be built first, because Incoming reads the current event system that the next
    // line removes.
    PointerEventData incoming = Incoming();
    // A queued Destroy would leave the system current until the end of the frame; the immediate
    // form removes it before the checks.
    Engine::Object::DestroyImmediate(Engine::EventSystem::Current()->GetSceneObject());
    ASSERT_EQ(nullptr, Engine::EventSystem::Current());
    EXPECT_TRUE(EventUtil::GetPosRaycastResults(kCentre).empty());
    // With no event system the raycast finds nothing, so the call ends without a delivery and
    // without throwing.
    EventUtil::PenetrateExecuteClick(incoming, Engine::ExecuteEvents::pointerClickHandler, false);
    EXPECT_TRUE(Deliveries().empty());
}

}  // namespace
