/*
 * Checks a component that hooks listeners onto the objects in its two lists, logs taps by object
 * name and moves dragged objects. The tests fetch the listener components from the objects and
 * call their callbacks directly, then read the captured log and the object's transform. SetUp has
 * to run a frame before that, so that the listeners are in place.
 */
#include "shell/WorldEventExample.h"

#include <gtest/gtest.h>

#include "engine/input/EventData.h"
#include "engine/scene/SceneObject.h"
#include "presentation/input/ClickListener.h"
#include "presentation/input/DragListener.h"
#include "support/EngineFixture.h"

namespace {

using ProjectApp::WorldEventExample;

// Two world objects: one tapped, one dragged, with the events sent to their listeners as the
// raycaster would send them.
class WorldEventExampleTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        button = Engine::SceneObject::Create("button");
        block = Engine::SceneObject::Create("block");
        // The starting x and y differ from the pointer position used later, so a block that never
        // moved is noticed; z is 5 to tell a kept depth from a reset one.
        block->GetTransform().SetPosition({1, 1, 5});
        auto* example = Engine::SceneObject::Create("example")->AddComponent<WorldEventExample>();
        // The lists are filled before the frame runs. The null entry checks that an empty slot is
        // passed over and does not stop the other objects from being hooked up.
        example->clickObjects = {button, nullptr};
        example->dragObjects = {block};
        RunFrames(1);
    }

    Engine::SceneObject* button = nullptr;
    Engine::SceneObject* block = nullptr;
};

TEST_F(WorldEventExampleTest, TapsOnAClickObjectAreLoggedWithItsName) {
    auto* listener = button->GetComponent<QuorelCore::ClickListener>();
    ASSERT_NE(nullptr, listener);
    Engine::PointerEventData data(nullptr);
    listener->onPointerEnter(data);
    listener->onClick(data);
    listener->onPointerExit(data);
    EXPECT_TRUE(Log().Has("[WorldEventExample] OnPointerEnter button"));
    EXPECT_TRUE(Log().Has("[WorldEventExample] OnClick button"));
    EXPECT_TRUE(Log().Has("[WorldEventExample] OnPointerExit button"));
    // The two lists are wired separately: being a click object brings no drag listener.
    EXPECT_EQ(nullptr, button->GetComponent<QuorelCore::DragListener>());
}

TEST_F(WorldEventExampleTest, ADraggedObjectFollowsThePointerAndKeepsItsDepth) {
    auto* listener = block->GetComponent<QuorelCore::DragListener>();
    ASSERT_NE(nullptr, listener);
    Engine::PointerEventData data(nullptr);
    data.position = {40, 60};
    listener->onBeginDrag(data);
    listener->onDrag(data);
    listener->onEndDrag(data);
    const Engine::Vector3 at = block->GetTransform().Position();
    // Without a main camera the screen point is taken as it is.
    EXPECT_FLOAT_EQ(40, at.x);
    // The block lands on the pointer itself, going from (1, 1) to (40, 60). Had it kept a grab
    // offset it would have stayed at (1, 1), since the begin and drag events carry the same
    // position.
    EXPECT_FLOAT_EQ(60, at.y);
    EXPECT_FLOAT_EQ(5, at.z);
    EXPECT_TRUE(Log().Has("[WorldEventExample] OnBeginDrag block"));
    EXPECT_TRUE(Log().Has("[WorldEventExample] OnEndDrag block"));
}

}  // namespace
