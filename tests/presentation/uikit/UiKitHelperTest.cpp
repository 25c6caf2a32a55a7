/*
 * Exercises the UI helpers against a live root, with one touchable box that the tests point at,
 * press, drop on and animate. Pointer input goes in through the root's own event handling, so hit
 * testing and touch capture take part, while drops are dispatched straight to the box. Results are
 * read back as scales, hit answers and recorded payloads. Order matters in the press test: the
 * scale is set before the click animation is installed, and a Down comes before the Up that
 * restores the size.
 */
#include "presentation/uikit/UiKitHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/bus/EventObjWithParam.h"
#include "engine/input/InputTypes.h"
#include "presentation/ScreenTestSupport.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Package.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"

namespace {

using QuorelCore::UiKitHelper;

// A 100 x 100 component at (100, 100) on the topmost layer of the screen manager, filled by a
// graph "bg" that takes the touches.
class UiKitHelperTest : public BrixelTest::ScreenFixture {
  protected:
    UiKitHelperTest() {
        root = Toolkit::Root::Instance();
        auto made = std::make_unique<Toolkit::Component>();
        made->name = "box";
        made->SetPosition(100, 100);
        made->SetSize(100, 100);
        // The layer takes over ownership with the move, so the fixture keeps the raw pointer that
        // AddChild hands back.
        box = static_cast<Toolkit::Component*>(mgr->GetLayerWindow(10)->AddChild(std::move(made)));
        auto bg = std::make_unique<Toolkit::Graph>();
        bg->name = "bg";
        bg->SetSize(100, 100);
        box->AddChild(std::move(bg));
    }

    void Pointer(Engine::PointerEvent::Kind kind, float x, float y) {
        Engine::PointerEvent e;
        e.kind = kind;
        // The event carries screen coordinates while the tests think in root units, so the point
        // is converted before the root handles it.
        e.position = root->RootToScreen({x, y});
        root->HandlePointer(e);
    }

    Toolkit::Root* root = nullptr;
    Toolkit::Component* box = nullptr;
};

TEST_F(UiKitHelperTest, PointerTestsFollowTheTouchTargetAndItsName) {
    // The box spans 100 to 200 on both axes, so (150, 150) is its middle.
    Pointer(Engine::PointerEvent::Kind::Move, 150, 150);
    ASSERT_TRUE(UiKitHelper::IsPointerOnUI());
    EXPECT_TRUE(UiKitHelper::IsPointerOnGObject("bg"));
    EXPECT_FALSE(UiKitHelper::IsPointerOnGObject("other"));
    // The list names elements that do not count as UI. With "bg" in it the hit is ignored; "other"
    // alone or an empty list leaves it standing.
    EXPECT_TRUE(UiKitHelper::IsNoPointerUI({"other", "bg"}));
    EXPECT_FALSE(UiKitHelper::IsNoPointerUI({"other"}));
    EXPECT_FALSE(UiKitHelper::IsNoPointerUI({}));

    // Nothing under the pointer any more.
    box->Dispose();
    // No pointer event is sent after the dispose, so the answers must follow the removal itself
    // and not the last remembered hit.
    EXPECT_FALSE(UiKitHelper::IsPointerOnUI());
    EXPECT_TRUE(UiKitHelper::IsNoPointerUI({}));
    EXPECT_FALSE(UiKitHelper::IsPointerOnGObject("bg"));
}

TEST_F(UiKitHelperTest, PressScalesByTheFactorAndReleaseOffTheComponentRestoresIt) {
    // Uneven scales show that the factor applies to each axis by itself: 1.5 x 0.8 = 1.2 and 2 x
    // 0.8 = 1.6.
    box->SetScale(1.5f, 2);
    UiKitHelper::SetGComponentClickAnim(*box, 0.8f);

    Pointer(Engine::PointerEvent::Kind::Down, 150, 150);
    EXPECT_FLOAT_EQ(1.2f, box->ScaleX());
    EXPECT_FLOAT_EQ(1.6f, box->ScaleY());
    // Released far away: the stage's monitor still brings the end to the component.
    Pointer(Engine::PointerEvent::Kind::Move, 600, 1000);
    Pointer(Engine::PointerEvent::Kind::Up, 600, 1000);
    EXPECT_FLOAT_EQ(1.5f, box->ScaleX());
    EXPECT_FLOAT_EQ(2, box->ScaleY());
    EXPECT_FALSE(root->IsTouchMonitoring(box));

    // A second press and release scales once each, not once per call of the setup.
    UiKitHelper::SetGComponentClickAnim(*box, 0.8f);
    Pointer(Engine::PointerEvent::Kind::Down, 150, 150);
    EXPECT_FLOAT_EQ(1.2f, box->ScaleX());
    Pointer(Engine::PointerEvent::Kind::Up, 150, 150);
    EXPECT_FLOAT_EQ(1.5f, box->ScaleX());
}

TEST_F(UiKitHelperTest, DropRunsTheDraggedActionWithTheParameterOrTheComponent) {
    std::vector<QuorelCore::Payload> seen;
    QuorelCore::EventObjWithParam dragged(
        [&seen](const QuorelCore::Payload& payload) { seen.push_back(payload); });

    UiKitHelper::SetDrop(*box, QuorelCore::Payload(int32_t{7}));
    box->DispatchEvent(Toolkit::EventType::Drop, dragged);
    // A payload of another type must neither throw nor run the dragged action, so the list stays
    // at one entry.
    box->DispatchEvent(Toolkit::EventType::Drop, std::string("not a drag"));
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(7, std::any_cast<int32_t>(seen[0]));

    // With no parameter the box itself is passed. The single new entry also shows that this setup
    // replaced the first one; with both in place the drop would add two.
    UiKitHelper::SetDrop(*box, {});
    box->DispatchEvent(Toolkit::EventType::Drop, dragged);
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(box, std::any_cast<Toolkit::Component*>(seen[1]));
}

TEST_F(UiKitHelperTest, ItemUrlOnlyForLoadedItems) {
    ASSERT_TRUE(mgr->AddUIPackage("T900_screens"));
    EXPECT_EQ("ui://t900scrnbtn0", UiKitHelper::GetUrl("T900_screens", "btn_close").value_or(""));
    EXPECT_FALSE(UiKitHelper::GetUrl("T900_screens", "btn_none").has_value());
    EXPECT_FALSE(UiKitHelper::GetUrl("T999_none", "btn_close").has_value());
}

TEST_F(UiKitHelperTest, ClickAnimStartsSmallAndSettlesAtFullSize) {
    Toolkit::Tweener* tweener = UiKitHelper::ShowClickAnim(*box);
    ASSERT_NE(nullptr, tweener);
    EXPECT_FLOAT_EQ(0.9f, box->ScaleX());
    RunFor(0.4);
    EXPECT_FLOAT_EQ(1, box->ScaleX());
    EXPECT_FLOAT_EQ(1, box->ScaleY());
}

}  // namespace
