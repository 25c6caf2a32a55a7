/*
 * Warms up a frame loop and then counts heap allocations over many further frames, expecting none.
 * One test runs the window's renderer with a producer that uses fills, clips, images, ellipses and
 * texts; the other collects a canvas scene into a draw list without rendering it. Both keep their
 * lists and caches alive between frames, because a steady state depends on reusing that storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "canvas/CanvasDraw.h"
#include "canvas/CanvasGroup.h"
#include "canvas/CanvasRoot.h"
#include "canvas/CanvasScaler.h"
#include "canvas/Graphic.h"
#include "canvas/InputField.h"
#include "canvas/LayoutGroup.h"
#include "canvas/RichText.h"
#include "canvas/ScrollRect.h"
#include "canvas/Slider.h"
#include "core_alloc/AllocationCounter.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "window/FrameRenderer.h"
#include "window/OffscreenTarget.h"
#include "window/PngFile.h"
#include "window/SdlLibrary.h"

namespace {

using BrixelTest::AllocationsDuring;
using Kind = Engine::DrawCommand::Kind;

// A frame of every kind of command, its texts and names held by the producer.
struct BusyFrame {
    // Kept as members so that the strings are built once, outside the counted frames. No file is
    // written for the second name, which puts the missing-picture path under the count too.
    std::string picture = "Sprite/Test/dot";
    std::string missing = "Sprite/Test/none";
    std::string texts[3] = {"Score 1200", "Level 7", "Tap to play"};
    int frame = 0;

    void operator()(Engine::DrawList& list, int width, int height) {
        // Changes the rotations below, so the frames are steady in content but not identical.
        ++frame;
        Engine::DrawCommand& background = list.Add(Kind::FillRect);
        background.rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        background.color = {0.1f, 0.2f, 0.3f, 1};
        list.Add(Kind::PushClip).rect = {10, 10, 150, 150};
        for (int i = 0; i < 20; ++i) {
            // Odd steps are ellipses and even ones images. Of the ten images, those at 0, 4, 8, 12
            // and 16 use the missing name and the other five the real one.
            Engine::DrawCommand& block = list.Add(i % 2 == 0 ? Kind::Image : Kind::Ellipse);
            block.rect = {static_cast<float>(i * 8), static_cast<float>(i * 6), 24, 24};
            block.image = i % 4 == 0 ? missing : picture;
            block.rotation = static_cast<float>((frame + i) % 360);
            block.color = {1, 1, 1, 0.8f};
        }
        list.Add(Kind::PopClip);
        for (int i = 0; i < 3; ++i) {
            Engine::DrawCommand& text = list.Add(Kind::Text);
            text.rect = {0, 160.0f + i * 12, 200, 12};
            text.text = texts[i];
            text.fontSize = 11;
            text.align = Engine::DrawCommand::Align::Center;
        }
    }
};

TEST(WindowFrameAllocationTest, SteadyFramesOfTheDrawerAllocateNothing) {
    BrixelTest::TempDir resources;
    Engine::Resources::SetRoot(resources.Path());
    Engine::PixelImage dot;
    dot.Resize(4, 4);
    std::filesystem::create_directories(resources.Path() / "Sprite/Test");
    std::string error;
    ASSERT_TRUE(Window::PngFile::Write(resources.Path() / "Sprite/Test/dot.png", dot, error));

    // Declared before the target and the renderer, so it is destroyed after them.
    Window::SdlLibrary library(Window::SdlLibrary::Parts::Fonts);
    ASSERT_TRUE(library.Ok()) << library.Error();
    Window::OffscreenTarget target(200, 200);
    ASSERT_TRUE(target.Ok()) << target.Error();
    Window::FrameRenderer frames(target);
    BusyFrame busy;
    frames.AddProducer([&busy](Engine::DrawList& list, int w, int h) { busy(list, w, h); });
    // The first frames may allocate: they load the picture, meet the missing one, build the texts
    // and let buffers grow.
    for (int i = 0; i < 5; ++i) {
        frames.RenderFrame();
    }
    // Long enough for the text cache's sweeps to run.
    const long allocations = AllocationsDuring([&frames] {
        for (int i = 0; i < 100; ++i) {
            frames.RenderFrame();
        }
    });
    EXPECT_EQ(allocations, 0);
    // All three texts are still cached, so entries in use survive the sweeps, and the zero above
    // was not reached by drawing no text.
    EXPECT_EQ(frames.GetDrawer().Texts().Size(), 3u);
}

}  // namespace

namespace {

// Hands back the component; callers reach the scene object behind it through GetSceneObject to add
// more to it.
Canvas::Image* CanvasImage(Engine::SceneObject* parent, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Image", parent);
    go->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* image = go->AddComponent<Canvas::Image>();
    image->size = size;
    return image;
}

TEST(WindowFrameAllocationTest, SteadyCanvasFramesAllocateNothing) {
    BrixelTest::EngineHarness engine;
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas::CanvasScaler>()->Fit(200, 200);
    canvas->AddComponent<Canvas::CanvasRoot>();
    canvas->AddComponent<Canvas::CanvasGroup>()->alpha = 0.9f;
    auto* label = Engine::SceneObject::Create("Label", canvas)->AddComponent<Canvas::RichText>();
    label->text = "<color=#ff0>Balance</color> 12";
    Canvas::Image* box = CanvasImage(canvas, {0, -200}, {300, 60});
    auto* field = box->GetSceneObject()->AddComponent<Canvas::InputField>();
    field->text = "someone@example.com";
    field->Focus();
    auto* slider = Engine::SceneObject::Create("Bar", canvas)->AddComponent<Canvas::Slider>();
    slider->fillRect = CanvasImage(slider->GetSceneObject(), {0, 0}, {200, 20});
    slider->SetValue(0.4f);
    Engine::SceneObject* view = Engine::SceneObject::Create("View", canvas);
    auto* scroll = view->AddComponent<Canvas::ScrollRect>();
    scroll->size = {300, 300};
    Engine::SceneObject* content = Engine::SceneObject::Create("Content", view);
    auto* layout = content->AddComponent<Canvas::LayoutGroup>();
    layout->spacing = {0, 8};
    scroll->content = content;
    // Stacked with the spacing of 8, the images take 12 * 80 + 11 * 8 = 1048 units, far more than
    // the view's 300.
    for (int i = 0; i < 12; ++i) {
        CanvasImage(content, {0, 0}, {280, 80});
    }
    Canvas::CanvasDraw draw;
    Engine::DrawList list;
    // The list and the collector live outside the lambda, so their storage carries over from frame
    // to frame. Scrolling by 7 each time keeps positions changing, so an unchanged scene cannot
    // hide work.
    auto frame = [&] {
        scroll->ScrollBy({0, 7});
        scroll->Refresh();
        list.Clear();
        draw.Collect(list, 200, 200);
    };
    // Lets the buffers reach their working size before counting starts.
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    const long allocations = AllocationsDuring([&frame] {
        for (int i = 0; i < 50; ++i) {
            frame();
        }
    });
    EXPECT_EQ(allocations, 0);
    // Guards against an empty success: a scene that collected nothing would not allocate either.
    EXPECT_GT(list.Size(), 15u);
    // Focus is shared beyond this test's objects, so it is given up before the scene goes away.
    Canvas::InputField::ClearFocus();
}

}  // namespace
