/*
 * Drives a toolkit root through whole frames of tweens, ticking, pointer input and drawing, and
 * checks that 600 of them allocate nothing after 120 frames of warm-up. SetUp builds the windows,
 * the click targets and the looping transition. Frame does one frame's work, and the number it is
 * given decides whether a tween starts and whether the pointer goes down or up. The counted loop
 * carries on from frame 120, which keeps presses and releases in pairs, and the counters at the
 * end show that the work took place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/app/Application.h"
#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Root.h"
#include "toolkit/Transition.h"
#include "toolkit/Tweener.h"
#include "toolkit/Window.h"

namespace {

using BrixelTest::AllocationsDuring;

class Painted : public Toolkit::Object {
  public:
    // One command per object makes the size of the draw list a count of the objects drawn: 11 * 45
    // = 495.
    void Draw(Toolkit::DrawContext& context) override {
        context.Add(Engine::DrawCommand::Kind::FillRect);
    }
};

struct Clicks {
    int count = 0;
    void OnClick() { ++count; }
};

// The toolkit's per-frame work (tweens, transitions, freeing, input, drawing)
// on the benchmark's scene: 11 windows, 495 objects, a looping transition and
// a tween started and finished every few frames.
class ToolkitAllocationTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetScreenSize(1080, 1920);
        root = Toolkit::Root::Create();
        for (int w = 0; w < 11; ++w) {
            auto window = std::make_unique<Toolkit::Window>();
            window->SetSortingOrder(w);
            window->SetSize(root->Width(), root->Height());
            Toolkit::Window* shown = root->ShowWindow(std::move(window));
            shown->ContentPane()->SetSize(root->Width(), root->Height());
            for (int i = 0; i < 45; ++i) {
                auto* p = shown->ContentPane()->Add(std::make_unique<Painted>());
                // Each window's row has its own height, so the objects do not cover one another.
                // The first object of window 5 spans x 0 to 10 and y 500 to 510, which is where
                // Frame aims its pointer with (5, 505).
                p->SetPosition(static_cast<float>(i * 10), static_cast<float>(w * 100));
                p->SetSize(10, 10);
                p->OnClick().Add(Toolkit::EventHandler::Of<&Clicks::OnClick>(&clicks));
            }
        }
        auto* owner = root->GetChildAt(5)->AsComponent();
        transition = owner->AddTransition(std::make_unique<Toolkit::Transition>("loop"));
        Toolkit::TransitionItem item;
        item.target = owner->GetChildAt(0);
        item.action = Toolkit::TransitionAction::Alpha;
        item.tween = true;
        item.duration = 0.5f;
        item.from = {0.2f};
        item.to = {1};
        item.label = "start";
        transition->AddItem(item);
        transition->SetHook("start", [this] { ++hooks; });
        transition->Play(-1);
    }

    void Frame(int i) {
        if (i % 10 == 0) {
            // A tween of 0.05 s is over after about three frames of 1/60 s, long before the next
            // one starts ten frames later, so tweens do not pile up.
            Toolkit::Tweens::To(0.0f, 1.0f, 0.05f)->OnComplete([this] { ++tweens; });
        }
        root->Tick(1.0f / 60, 1.0f / 60);
        Engine::PointerEvent e;
        // Even frames press and odd frames release at the same spot, so two frames make one click.
        e.kind = i % 2 == 0 ? Engine::PointerEvent::Kind::Down : Engine::PointerEvent::Kind::Up;
        e.position = root->RootToScreen({5, 505});
        root->HandlePointer(e);
        list.Clear();
        root->CollectDraw(list, 1080, 1920);
    }

    Toolkit::Root* root = nullptr;
    Toolkit::Transition* transition = nullptr;
    Engine::DrawList list;
    Clicks clicks;
    int hooks = 0;
    int tweens = 0;
};

TEST_F(ToolkitAllocationTest, AToolkitFrameAllocatesNothingOnceWarm) {
    for (int i = 0; i < 120; ++i) {
        Frame(i);  // warm: pools, lists and command capacity grow here
    }
    const int clicksBefore = clicks.count;
    const long allocations = AllocationsDuring([this] {
        for (int i = 120; i < 720; ++i) {
            Frame(i);
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(list.Size(), 495u);
    // 600 counted frames hold 300 pairs of press and release.
    EXPECT_EQ(clicks.count - clicksBefore, 300) << "the frames did the work they claim";
    // The hook count includes the warm-up: 720 frames are 12 s, or about 24 loops of 0.5 s.
    EXPECT_GT(hooks, 20);
    // One tween starts every ten frames, 72 in all with the warm-up.
    EXPECT_GT(tweens, 60);
}

}  // namespace
