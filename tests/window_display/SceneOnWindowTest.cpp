/*
 * Runs a world scene and a toolkit stage together in one window, to check which is drawn on top
 * and which of them a click reaches. SetUp makes the camera with its raycaster, then a sprite
 * block, then the stage with a panel over half of that block. The world object and the panel note
 * their events in one shared journal, so its contents show both who was reached and in what order.
 * A click at a point on the block alone, or where the panel overlaps it, tells the cases apart.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/StandaloneInputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "toolkit/Graph.h"
#include "toolkit/Root.h"
#include "toolkit/TextField.h"
#include "toolkit/Window.h"
#include "window/GameLayers.h"
#include "window/PngFile.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;
using Journal = std::vector<std::string>;

constexpr Rgba kSpriteGreen{0, 200, 0, 255};
constexpr Rgba kPanelBlue{0, 0, 255, 255};

// Notes the pointer events the world object receives.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler {
  public:
    // The journal is borrowed and not owned: it belongs to the fixture and must outlive this
    // component.
    explicit Recorder(Journal* journal) : journal_(journal) {}
    void OnPointerDown(Engine::PointerEventData&) override { journal_->push_back("world:down"); }
    void OnPointerUp(Engine::PointerEventData&) override { journal_->push_back("world:up"); }

  private:
    Journal* journal_;
};

// The game's whole picture on a 405 x 720 window: a main camera showing 12.8
// world units high (56.25 pixels a unit, the world origin at pixel (202.5,
// 360)) with a 2-D raycaster and the event system; a one-unit green block
// sprite at world (0, 3), so on pixels (174.4, 163.1) to (230.6, 219.4); and
// the toolkit's stage (design 720 x 1280 at 0.5625) with a touchable blue
// panel over the block's left half, pixels (168.75, 146.25) to (202.5, 225),
// and a white text at pixels (225, 450) to (337.5, 495).
class SceneOnWindowTest : public BrixelTest::WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Window::GameLayers::Connect(*window_);
        MakeCameraAndEvents();
        MakeBlock();
        MakeStage();
        RunFrames(2);
    }
    void TearDown() override {
        // The root goes first, while the window and the journal that the panel's listener writes
        // to still exist.
        Toolkit::Root::Destroy();
        WindowFixture::TearDown();
    }

    void MakeCameraAndEvents() {
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MainCamera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // This is half of the visible height: 2 x 6.4 = 12.8 units over 720 pixels gives 56.25
        // pixels a unit.
        camera->orthographicSize = 6.4f;
        // The block at z 0 is 10 units in front of the camera at z -10, well inside the planes.
        camera->nearClipPlane = -30;
        camera->farClipPlane = 30;
        // Kept so that a test can switch off picking in the world while the toolkit still gets its
        // input.
        raycaster_ = cameraObject->AddComponent<Engine::Physics2DRaycaster>();
        Engine::SceneObject* events = Engine::SceneObject::Create("EventSystem");
        events->AddComponent<Engine::EventSystem>();
        events->AddComponent<Engine::StandaloneInputModule>();
    }

    void MakeBlock() {
        Engine::PixelImage picture;
        // A picture of 100 x 100 pixels comes out one world unit wide. One opaque colour
        // throughout lets the test compare exact values even though the sprite is shown at about
        // 56 pixels.
        picture.Resize(100, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                picture.SetPixel(x, y, kSpriteGreen);
            }
        }
        std::filesystem::create_directories(ResourceDir() / "Sprite/Test");
        std::string error;
        // The file has to be on disk before LoadSprite is called below, which names it relative to
        // the resource folder and without the extension.
        ASSERT_TRUE(Window::PngFile::Write(ResourceDir() / "Sprite/Test/block.png", picture, error))
            << error;
        Engine::SceneObject* block = Engine::SceneObject::Create("Block");
        block->GetTransform().SetPosition({0, 3, 0});
        block->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Resources::LoadSprite("Sprite/Test/block");
        // No size is set on the collider. The click at (220, 200) falls on world point (0.31,
        // 2.84), inside the unit square around (0, 3).
        block->AddComponent<Engine::BoxCollider2D>();
        block->AddComponent<Recorder>(&journal_);
    }

    void MakeStage() {
        Toolkit::Root* root = Toolkit::Root::Create();
        auto window = std::make_unique<Toolkit::Window>();
        window->SetSize(720, 1280);
        auto panel = std::make_unique<Toolkit::Graph>();
        panel->SetPosition(300, 260);
        panel->SetSize(60, 140);
        panel->DrawRect(0, Engine::Color::Clear(), {0, 0, 1, 1});
        // Both the panel and the text are handed over to the content pane below, so the pointer
        // for later use has to be taken first.
        panel_ = panel.get();
        auto text = std::make_unique<Toolkit::TextField>();
        text->SetPosition(400, 800);
        text->SetSize(200, 80);
        text->SetFontSize(40);
        text->SetColor(Engine::Color::White());
        text->SetText("Hi");
        window->ContentPane()->AddChild(std::move(panel));
        window->ContentPane()->AddChild(std::move(text));
        root->ShowWindow(std::move(window));
        panel_->OnTouchBegin().Add([this](Toolkit::EventContext&) { journal_.push_back("panel"); });
    }

    // Frames run between press and release, so the two are handled in separate frames, unlike a
    // click whose events are queued together.
    void Click(int x, int y) {
        PushButton(true, x, y);
        RunFrames(2);
        PushButton(false, x, y);
        RunFrames(2);
    }

    Journal journal_;
    Engine::Physics2DRaycaster* raycaster_ = nullptr;
    Toolkit::Graph* panel_ = nullptr;
};

TEST_F(SceneOnWindowTest, ScreenshotShowsTheSpriteUnderTheToolkitStage) {
    Engine::PixelImage frame;
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(frame));
    // The camera clears to its background colour: the picture's far corner shows it.
    const Rgba background = frame.Pixel(2, 717);
    // If the background matched either colour, the checks around the block could pass without
    // showing anything.
    EXPECT_NE(background, kSpriteGreen);
    EXPECT_NE(background, kPanelBlue);
    struct Case {
        int x, y;
        Rgba colour;
    };
    // The block ends at x 230.6 and starts at y 163.1, so 229 is on it while 233 and the point at
    // y 160 are off it. The panel ends at x 202.5, which leaves 215 uncovered.
    const std::vector<Case> cases = {
        {215, 191, kSpriteGreen}, {229, 218, kSpriteGreen},  // the block's uncovered half
        {185, 191, kPanelBlue},   {170, 150, kPanelBlue},    // the panel over it and above it
        {215, 160, background},   {233, 191, background},    // around the block
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    }
    // The text: white pixels inside its rectangle and nowhere below or right of it.
    int inside = 0;
    int outside = 0;
    // The scan takes in a margin of at least 10 pixels on every side of the text's rectangle, so
    // that glyphs spilling over would be counted as outside.
    for (int y = 440; y < 520; ++y) {
        for (int x = 215; x < 360; ++x) {
            const Rgba p = frame.Pixel(x, y);
            // The smallest of the three channels must be high, which keeps near-white pixels and
            // leaves out the blurred rims of the letters.
            if (std::min({p[0], p[1], p[2]}) > 200) {
                // The rectangle ends at 337.5 and 495, so the limits are rounded up to include
                // pixels that are partly covered.
                const bool inRect = x >= 225 && x < 338 && y >= 450 && y < 496;
                (inRect ? inside : outside) += 1;
            }
        }
    }
    // The bound is low on purpose of shape: the test asks that text is there, not how its glyphs
    // look.
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneOnWindowTest, AClickOnTheSpriteReachesItsWorldObject) {
    Click(220, 200);
    EXPECT_EQ(journal_, (Journal{"world:down", "world:up"}));
}

TEST_F(SceneOnWindowTest, AClickReachesTheWorldObjectUnderATouchableToolkitObjectToo) {
    Click(185, 191);
    // The panel is told first, but it does not keep the press from the world object behind it.
    EXPECT_EQ(journal_, (Journal{"panel", "world:down", "world:up"}));
}

TEST_F(SceneOnWindowTest, NothingReachesTheWorldWhileItsRaycasterIsOff) {
    raycaster_->SetEnabled(false);
    Click(220, 200);
    Click(185, 191);
    // The first click is on the uncovered half and leaves no entry; the second one still reaches
    // the panel, as the toolkit does not depend on the raycaster.
    EXPECT_EQ(journal_, (Journal{"panel"}));
}

}  // namespace
