// One frame of the window's drawing on the off-screen target: the toolkit's
// stage with 500 display objects on 11 layers (layout, a pointer hit test and
// the drawing), 100 block sprites through the main camera, and, as the floor,
// a bare SDL fill of the toolkit's rectangles.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/time/ManualClock.h"
#include "engine/time/Runtime.h"
#include "toolkit/DrawContext.h"
#include "toolkit/Root.h"
#include "toolkit/Window.h"
#include "window/FrameRenderer.h"
#include "window/GameLayers.h"
#include "window/OffscreenTarget.h"
#include "window/SdlLibrary.h"

namespace {

constexpr int kWidth = 405;
constexpr int kHeight = 720;
constexpr int kLayers = 11;
constexpr int kObjects = 500;

// A display object that fills its rectangle, as the screens' plain graphs do.
class Plate : public Toolkit::Object {
  public:
    explicit Plate(Engine::Color colour) : colour_(colour) {}
    void Draw(Toolkit::DrawContext& context) override {
        context.Add(Engine::DrawCommand::Kind::FillRect, colour_);
    }

  private:
    Engine::Color colour_;
};

// The place of object i: a grid per layer, each layer shifted a little.
Engine::PixelRect PlaceOf(int i, float wobble) {
    const int layer = i % kLayers;
    const int slot = i / kLayers;
    return {static_cast<float>((slot % 8) * 88 + layer * 6) + wobble,
            static_cast<float>((slot / 8) * 180 + layer * 10), 80, 60};
}

Engine::Color ColourOf(int i) {
    return {static_cast<float>(i % 5) / 4, static_cast<float>(i % 3) / 2, 0.5f, 0.9f};
}

// The toolkit's stage with kObjects plates spread over kLayers windows.
class Stage {
  public:
    Stage() {
        root_ = Toolkit::Root::Create();
        for (int layer = 0; layer < kLayers; ++layer) {
            auto window = std::make_unique<Toolkit::Window>();
            window->SetSize(720, 1280);
            window->SetSortingOrder(layer);
            windows_.push_back(window.get());
            root_->ShowWindow(std::move(window));
        }
        for (int i = 0; i < kObjects; ++i) {
            auto plate = std::make_unique<Plate>(ColourOf(i));
            plates_.push_back(plate.get());
            windows_[i % kLayers]->ContentPane()->AddChild(std::move(plate));
        }
        Layout(0);
    }
    ~Stage() { Toolkit::Root::Destroy(); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Places every plate again, as a screen does when its layout changes.
    void Layout(float wobble) {
        for (int i = 0; i < kObjects; ++i) {
            const Engine::PixelRect r = PlaceOf(i, wobble);
            plates_[i]->SetPosition(r.x, r.y);
            plates_[i]->SetSize(r.width, r.height);
        }
    }
    Toolkit::Root& Root() { return *root_; }

  private:
    Toolkit::Root* root_ = nullptr;
    std::vector<Toolkit::Window*> windows_;
    std::vector<Plate*> plates_;
};

void BM_ToolkitFrame(benchmark::State& state) {
    Window::SdlLibrary library(Window::SdlLibrary::Parts::Fonts);
    Window::OffscreenTarget target(kWidth, kHeight);
    if (!library.Ok() || !target.Ok()) {
        state.SkipWithError("no off-screen target");
        return;
    }
    Stage stage;
    Window::FrameRenderer frames(target);
    Window::GameLayers::AddTo(frames);
    float wobble = 0;
    for (auto _ : state) {
        wobble = wobble > 4 ? 0 : wobble + 1;
        // What the stage's engine component does each frame, then a new layout.
        stage.Root().ApplyScreenSize();
        stage.Root().Tick(1.0f / 60, 1.0f / 60);
        stage.Layout(wobble);
        benchmark::DoNotOptimize(stage.Root().HitTest({360, 640}));
        frames.RenderFrame();
    }
    state.counters["commands"] = static_cast<double>(frames.LastList().Size());
}

constexpr int kSprites = 100;

// A main camera over a 10 x 10 board of the five block sprites.
void MakeBoard() {
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 6.4f;
    camera->nearClipPlane = -30;
    camera->farClipPlane = 30;
    for (int i = 0; i < kSprites; ++i) {
        Engine::SceneObject* block = Engine::SceneObject::Create("Block");
        block->GetTransform().SetPosition({static_cast<float>(i % 10) * 0.7f - 3.15f,
                                           static_cast<float>(i / 10) * 0.7f - 3.15f, 0});
        block->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
        block->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Resources::LoadSprite("Sprite/Block/icon_star_" + std::to_string(i % 5 + 1));
    }
}

void BM_SpriteFrame(benchmark::State& state) {
    Window::SdlLibrary library(Window::SdlLibrary::Parts::Fonts);
    Window::OffscreenTarget target(kWidth, kHeight);
    if (!library.Ok() || !target.Ok()) {
        state.SkipWithError("no off-screen target");
        return;
    }
    Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
    Engine::Runtime runtime(std::make_unique<Engine::ManualClock>());
    MakeBoard();
    Window::FrameRenderer frames(target);
    Window::GameLayers::AddTo(frames);
    for (auto _ : state) {
        frames.RenderFrame();
    }
    state.counters["commands"] = static_cast<double>(frames.LastList().Size());
}

void BM_BareSdlFill(benchmark::State& state) {
    Window::OffscreenTarget target(kWidth, kHeight);
    if (!target.Ok()) {
        state.SkipWithError("no off-screen target");
        return;
    }
    SDL_Renderer* renderer = target.Renderer();
    // The same rectangles in target pixels (the stage's factor 0.5625).
    std::vector<SDL_FRect> rects;
    std::vector<SDL_Color> colours;
    for (int i = 0; i < kObjects; ++i) {
        const Engine::PixelRect r = PlaceOf(i, 0);
        rects.push_back({r.x * 0.5625f, r.y * 0.5625f, r.width * 0.5625f, r.height * 0.5625f});
        const Engine::Color c = ColourOf(i);
        colours.push_back({static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)});
    }
    for (auto _ : state) {
        target.BeginFrame();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (int i = 0; i < kObjects; ++i) {
            SDL_SetRenderDrawColor(renderer, colours[i].r, colours[i].g, colours[i].b,
                                   colours[i].a);
            SDL_RenderFillRectF(renderer, &rects[i]);
        }
        target.EndFrame();
    }
}

}  // namespace

BENCHMARK(BM_ToolkitFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlFill)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
