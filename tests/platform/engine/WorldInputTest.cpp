#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::PointerEvent;
using Engine::PointerEventData;
using Engine::SceneObject;

// Writes every event it receives, with its object's name, into one shared journal.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler {
  public:
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& data) override {
        Note("click" + std::to_string(data.clickCount));
    }

  protected:
    void Note(const std::string& what) { journal_->push_back(Name() + ":" + what); }

  private:
    std::vector<std::string>* journal_;
};

class DragRecorder : public Engine::Component,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IDropHandler {
  public:
    explicit DragRecorder(std::vector<std::string>* journal) : journal_(journal) {}
    void OnInitializePotentialDrag(PointerEventData& data) override { Note("init", data); }
    void OnDrop(PointerEventData& data) override { Note("drop", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("begin", data); }
    void OnDrag(PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("end", data); }

  private:
    void Note(const char* what, const PointerEventData& data) {
        journal_->push_back(Name() + ":" + what + "@" +
                            std::to_string(static_cast<int>(data.position.x)));
    }
    std::vector<std::string>* journal_;
};

class HoverRecorder : public Engine::Component,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
  public:
    explicit HoverRecorder(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerEnter(PointerEventData&) override { journal_->push_back(Name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { journal_->push_back(Name() + ":exit"); }

  private:
    std::vector<std::string>* journal_;
};

// The board's set-up: a main camera looking at the origin (100 pixels per
// unit, the origin at pixel (360, 640) of a 720 x 1280 screen) with a 2-D
// raycaster, and the event system with its input module.
class WorldInputTest : public BrixelTest::EngineFixture {
  protected:
    WorldInputTest() {
        Engine::Application::SetScreenSize(720, 1280);
        SceneObject* cameraObj = SceneObject::Create("MainCamera");
        cameraObj->SetTag("MainCamera");
        cameraObj->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObj->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 6.4f;
        camera->nearClipPlane = -30;
        camera->farClipPlane = 30;
        raycaster_ = cameraObj->AddComponent<Engine::Physics2DRaycaster>();
        SceneObject* events = SceneObject::Create("EventSystem");
        system_ = events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
        RunFrames(1);  // the module starts
    }

    // A unit box collider at (x, y) with a recorder.
    SceneObject* Block(const char* name, float x, float y, int order = 0) {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform().SetPosition({x, y, 0});
        obj->AddComponent<Engine::BoxCollider2D>();
        obj->AddComponent<Engine::SpriteRenderer>()->sortingOrder = order;
        obj->AddComponent<Recorder>(&journal_);
        return obj;
    }
    void Pointer(PointerEvent::Kind kind, float x, float y, int id = 0) {
        Runtime().QueuePointer({kind, id, {x, y}});
    }
    void Tap(float x, float y) {
        Pointer(PointerEvent::Kind::Down, x, y);
        RunFrames(1);
        Pointer(PointerEvent::Kind::Up, x, y);
        RunFrames(1);
    }

    std::vector<std::string> journal_;
    Engine::Physics2DRaycaster* raycaster_ = nullptr;
    Engine::EventSystem* system_ = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(WorldInputTest, ATapOnABoxReachesDownUpAndClick) {
    Block("Block", 1, 1);
    Pointer(PointerEvent::Kind::Down, 460, 740);
    RunFrames(1);
    EXPECT_EQ(Journal{"Block:down"}, journal_);
    Pointer(PointerEvent::Kind::Up, 455, 745);
    RunFrames(1);
    EXPECT_EQ((Journal{"Block:down", "Block:up", "Block:click1"}), journal_);
}

TEST_F(WorldInputTest, APressReachesTheNearestParentWithAHandler) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->AddComponent<Recorder>(&journal_);
    SceneObject* child = SceneObject::Create("Child", parent);
    child->AddComponent<Engine::BoxCollider2D>();
    Tap(360, 640);
    EXPECT_EQ((Journal{"Parent:down", "Parent:up", "Parent:click1"}), journal_);
}

TEST_F(WorldInputTest, AReleaseAwayFromThePressedObjectIsNoClick) {
    Block("Block", 0, 0);
    Block("Other", 3, 0);
    Pointer(PointerEvent::Kind::Down, 360, 640);
    Pointer(PointerEvent::Kind::Up, 660, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"Block:down", "Block:up"}), journal_);
}

TEST_F(WorldInputTest, QuickTapsCountUpTheClicks) {
    Block("Block", 0, 0);
    Tap(360, 640);
    Tap(362, 641);
    Clock().Advance(1);
    Tap(360, 640);
    EXPECT_EQ((Journal{"Block:down", "Block:up", "Block:click1", "Block:down", "Block:up",
                       "Block:click2", "Block:down", "Block:up", "Block:click1"}),
              journal_);
}

TEST_F(WorldInputTest, ADragPastTheThresholdBeginsMovesAndEnds) {
    SceneObject* board = SceneObject::Create("Board");
    board->AddComponent<DragRecorder>(&journal_);
    SceneObject* block = Block("Block", 0, 0);
    block->SetParent(board);
    Pointer(PointerEvent::Kind::Down, 360, 640);
    Pointer(PointerEvent::Kind::Move, 365, 640);  // within 10 pixels: no drag yet
    RunFrames(1);
    EXPECT_EQ((Journal{"Block:down", "Board:init@360"}), journal_);
    Pointer(PointerEvent::Kind::Move, 380, 640);
    Pointer(PointerEvent::Kind::Move, 500, 640);
    RunFrames(1);
    Pointer(PointerEvent::Kind::Up, 600, 640);
    RunFrames(1);
    // The drag takes the pointer from the pressed block: it gets up, and no click.
    EXPECT_EQ((Journal{"Block:down", "Board:init@360", "Board:begin@380", "Block:up",
                       "Board:drag@380", "Board:drag@500", "Board:end@600"}),
              journal_);
}

TEST_F(WorldInputTest, AReleaseWhileDraggingDropsOnTheObjectBelow) {
    SceneObject* piece = SceneObject::Create("Piece");
    piece->AddComponent<Engine::BoxCollider2D>();
    piece->AddComponent<DragRecorder>(&journal_);
    SceneObject* slot = SceneObject::Create("Slot");
    slot->GetTransform().SetPosition({2, 0, 0});
    slot->AddComponent<DragRecorder>(&journal_);
    SceneObject* slotFace = SceneObject::Create("SlotFace", slot);
    slotFace->AddComponent<Engine::BoxCollider2D>();
    Pointer(PointerEvent::Kind::Down, 360, 640);
    Pointer(PointerEvent::Kind::Move, 560, 640);
    Pointer(PointerEvent::Kind::Up, 560, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"Piece:init@360", "Piece:begin@560", "Piece:drag@560", "Slot:drop@560",
                       "Piece:end@560"}),
              journal_);
}

TEST_F(WorldInputTest, EnterAndExitFollowTheTopmostObjectUpToTheCommonParent) {
    SceneObject* row = SceneObject::Create("Row");
    row->AddComponent<HoverRecorder>(&journal_);
    for (auto [name, x] : {std::pair{"A", -1.0f}, std::pair{"B", 1.0f}}) {
        SceneObject* cell = SceneObject::Create(name, row);
        cell->GetTransform().SetPosition({x, 0, 0});
        cell->AddComponent<Engine::BoxCollider2D>();
        cell->AddComponent<HoverRecorder>(&journal_);
    }
    Pointer(PointerEvent::Kind::Down, 260, 640);
    Pointer(PointerEvent::Kind::Move, 460, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"A:enter", "Row:enter", "A:exit", "B:enter"}), journal_);
    journal_.clear();
    Pointer(PointerEvent::Kind::Up, 460, 640);
    RunFrames(1);
    EXPECT_EQ((Journal{"B:exit", "Row:exit"}), journal_);
}

TEST_F(WorldInputTest, NothingReachesWorldObjectsWhileTheRaycasterIsOff) {
    SceneObject* block = Block("Block", 0, 0);
    raycaster_->SetEnabled(false);
    Tap(360, 640);
    EXPECT_TRUE(journal_.empty());
    raycaster_->SetEnabled(true);
    raycaster_->eventMask = ~(1 << 3);
    block->GetTransform().SetLayer(3);
    Tap(360, 640);
    EXPECT_TRUE(journal_.empty());
    block->GetTransform().SetLayer(0);
    Tap(360, 640);
    EXPECT_EQ((Journal{"Block:down", "Block:up", "Block:click1"}), journal_);
}

TEST_F(WorldInputTest, OfOverlappingBoxesTheOneDrawnOnTopTakesThePress) {
    Block("Top", 0, 0, 5);
    Block("Bottom", 0.2f, 0, 1);
    Tap(370, 640);
    EXPECT_EQ((Journal{"Top:down", "Top:up", "Top:click1"}), journal_);
    journal_.clear();
    SceneObject* front = Block("Front", 0, 0, -100);
    front->GetComponent<Engine::SpriteRenderer>()->sortingLayerName = "Front";
    Engine::SortingLayer::SetLayers({"Default", "Front"});
    Tap(370, 640);
    EXPECT_EQ((Journal{"Front:down", "Front:up", "Front:click1"}), journal_);
    Engine::SortingLayer::Reset();
}

TEST_F(WorldInputTest, PointerOverGameObjectAsksTheRaycastersForADownPointer) {
    Block("Block", 0, 0);
    Pointer(PointerEvent::Kind::Down, 360, 640, 0);
    Pointer(PointerEvent::Kind::Down, 10, 10, 1);
    RunFrames(1);
    EXPECT_TRUE(system_->IsPointerOverGameObject(0));
    EXPECT_FALSE(system_->IsPointerOverGameObject(1));
    EXPECT_FALSE(system_->IsPointerOverGameObject(2));
}

TEST_F(WorldInputTest, EachPointerKeepsItsOwnPress) {
    Block("Left", -2, 0);
    Block("Right", 2, 0);
    Pointer(PointerEvent::Kind::Down, 160, 640, 0);
    Pointer(PointerEvent::Kind::Down, 560, 640, 1);
    Pointer(PointerEvent::Kind::Up, 560, 640, 1);
    Pointer(PointerEvent::Kind::Up, 160, 640, 0);
    RunFrames(1);
    EXPECT_EQ(
        (Journal{"Left:down", "Right:down", "Right:up", "Right:click1", "Left:up", "Left:click1"}),
        journal_);
}

}  // namespace
