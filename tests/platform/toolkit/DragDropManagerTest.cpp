/*
 * Checks two ways of dragging: the manager's single shared drag, which carries data under an agent
 * and delivers it to a drop target, and Draggable, which moves the object itself. Simulated
 * presses, moves and releases drive both. A manager drag belongs to one touch id and ends when
 * that touch is released or the drag is cancelled. The last test joins the two by turning a
 * started object drag into a manager drag.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "toolkit/DragDropManager.h"
#include "toolkit/Draggable.h"
#include "toolkit/Graph.h"
#include "toolkit/Loader.h"

namespace {

using BrixelTest::WidgetFixture;
using Toolkit::DragDropManager;
using Toolkit::Draggable;
using Toolkit::EventContext;
using Toolkit::Graph;

class DragDropTest : public WidgetFixture {
  protected:
    // The box has no shape drawn, yet it still takes touches, which is all these tests need.
    Graph* Box(float x, float y, float w, float h) {
        auto box = std::make_unique<Graph>();
        box->SetPosition(x, y);
        box->SetSize(w, h);
        return OnStage(std::move(box));
    }
};

TEST_F(DragDropTest, ReleaseOverADropTargetDeliversTheData) {
    Graph* source = Box(0, 0, 100, 100);
    Graph* target = Box(400, 400, 200, 200);
    std::vector<std::string> dropped;
    target->OnDrop().Add([&](EventContext& e) {
        EXPECT_EQ(e.type, Toolkit::EventType::Drop);
        // The cast must name the exact stored type. The data goes in as a std::string, not a
        // literal, because std::any would otherwise hold a const char pointer and the cast would
        // throw.
        dropped.push_back(std::any_cast<std::string>(e.data));
    });
    // Passing the event's touch id on ties the drag to the finger that pressed, so its release
    // ends the drag.
    source->OnTouchBegin().Add([&](EventContext& e) {
        DragDropManager::Instance().StartDrag(source, "Sprite/coin", std::string("coin-7"),
                                              e.touchId, e.position);
    });
    Press({50, 50});
    DragDropManager& dd = DragDropManager::Instance();
    ASSERT_TRUE(dd.Dragging());
    EXPECT_EQ(dd.Source(), source);
    Move({300, 300});
    EXPECT_FLOAT_EQ(dd.Agent()->X(), 300) << "the agent follows the touch";
    EXPECT_EQ(dd.Agent()->Url(), "Sprite/coin");
    Move({500, 500});
    Release({500, 500});
    EXPECT_EQ(dropped, (std::vector<std::string>{"coin-7"}));
    EXPECT_FALSE(dd.Dragging());
    EXPECT_EQ(dd.Agent()->Parent(), nullptr) << "the agent left the stage";
}

TEST_F(DragDropTest, DropGoesToTheNearestParentThatTakesDrops) {
    auto panel = std::make_unique<Toolkit::Component>();
    panel->SetPosition(400, 400);
    panel->SetSize(200, 200);
    Toolkit::Component* target = OnStage(std::move(panel));
    auto inner = std::make_unique<Graph>();
    inner->SetSize(50, 50);
    // The inner graph covers 400 to 450 on both axes, so the release at 410 lands on it. It has no
    // drop handler, so the drop goes up to the panel.
    target->Add(std::move(inner));
    int drops = 0;
    target->OnDrop().Add([&](EventContext& e) {
        ++drops;
        EXPECT_EQ(std::any_cast<int>(e.data), 3);
    });
    DragDropManager::Instance().StartDrag(nullptr, "", 3, 0, {10, 10});
    Release({410, 410});
    EXPECT_EQ(drops, 1);
}

TEST_F(DragDropTest, ReleaseOverNothingOrCancelDeliversNothing) {
    Graph* target = Box(400, 400, 200, 200);
    int drops = 0;
    target->OnDrop().Add([&](EventContext&) { ++drops; });
    DragDropManager& dd = DragDropManager::Instance();
    dd.StartDrag(nullptr, "", 1, 0, {0, 0});
    Release({10, 10});
    EXPECT_FALSE(dd.Dragging());
    dd.StartDrag(nullptr, "", 2, 0, {0, 0});
    // After the cancel, the release at 450, 450 is over the target but finds no drag to finish, so
    // the count stays at zero.
    dd.Cancel();
    Release({450, 450});
    EXPECT_EQ(drops, 0);
    // Another touch's release does not end this drag.
    dd.StartDrag(nullptr, "", 4, 0, {0, 0});
    Press({450, 450}, 1);
    Release({450, 450}, 1);
    EXPECT_TRUE(dd.Dragging());
    Release({450, 450}, 0);
    EXPECT_EQ(drops, 1);
}

TEST_F(DragDropTest, DraggableObjectFollowsTheTouchAfterAShortMove) {
    Graph* box = Box(100, 100, 50, 50);
    std::vector<std::string> seen;
    Draggable::Callbacks callbacks;
    callbacks.onDragStart = [&](EventContext&) { seen.push_back("start"); };
    callbacks.onDragMove = [&](EventContext&) { seen.push_back("move"); };
    callbacks.onDragEnd = [&](EventContext&) { seen.push_back("end"); };
    const Draggable::Handle handle = Draggable::Enable(*box, callbacks);
    Press({110, 110});
    // A move of 2 by 1 from the press point is too short to start the drag, so neither start nor
    // move is logged for it.
    Move({112, 111});
    EXPECT_FLOAT_EQ(box->X(), 100) << "below the start distance";
    // The box keeps its offset from the touch: pressed at 110, 110, it moves by 50 and 20, from
    // 100, 100 to 150, 120.
    Move({160, 130});
    EXPECT_FLOAT_EQ(box->X(), 150);
    EXPECT_FLOAT_EQ(box->Y(), 120);
    Release({160, 130});
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "move", "end"}));

    Draggable::Disable(*box, handle);
    // This press falls inside the box's new place, 150 to 200 by 120 to 170, so only the disabling
    // keeps it from being dragged again.
    Press({160, 130});
    Move({300, 300});
    Release({300, 300});
    EXPECT_FLOAT_EQ(box->X(), 150);
}

TEST_F(DragDropTest, StoppedDragStartKeepsTheObjectAndCanStartADrop) {
    Graph* box = Box(100, 100, 50, 50);
    Graph* target = Box(400, 400, 100, 100);
    std::any got;
    target->OnDrop().Add([&](EventContext& e) { got = e.data; });
    Draggable::Callbacks callbacks;
    callbacks.onDragStart = [&](EventContext& e) {
        // Stopping the event in the start callback refuses the object's own movement, so the box
        // stays at 100 while the same touch carries the manager's drag.
        e.StopPropagation();
        DragDropManager::Instance().StartDrag(box, "", std::string("prop"), e.touchId, e.position);
    };
    Draggable::Enable(*box, callbacks);
    Press({110, 110});
    Move({200, 200});
    Move({450, 450});
    Release({450, 450});
    EXPECT_FLOAT_EQ(box->X(), 100);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(std::any_cast<std::string>(got), "prop");
}

}  // namespace
