/*
 * Builds small scenes and checks the list of draw commands that SceneDraw collects from them. The
 * fixture sets up a screen, a camera and a shared picture; tests add sprites, then call Draw,
 * which refills one list and returns a reference to it. The camera scale of 100 pixels per unit
 * lets expected rectangles be worked out by hand. The tests cover placement, order, visibility,
 * colour and particles, and end with drawing one object without the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDraw.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DrawCommand;
using Engine::DrawList;
using Engine::SceneObject;
using Engine::SpriteRenderer;

// A 720 x 1280 screen seen by an orthographic camera 6.4 units half high at
// the origin: 100 pixels per world unit, the origin at pixel (360, 640).
class SceneDrawTest : public BrixelTest::EngineFixture {
  protected:
    SceneDrawTest() {
        Engine::Application::SetScreenSize(720, 1280);
        SceneObject* obj = SceneObject::Create("MainCamera");
        obj->SetTag("MainCamera");
        obj->GetTransform().SetPosition({0, 0, -10});
        camera_ = obj->AddComponent<Engine::Camera>();
        // The visible height is 2 * 6.4 = 12.8 units, and 1280 / 12.8 gives the 100 pixels per
        // unit.
        camera_->orthographic = true;
        camera_->orthographicSize = 6.4f;
        // With Depth the camera adds no background command, so the list holds only what the
        // renderers drew. The counts in the tests rely on this.
        camera_->clearFlags = Engine::CameraClearFlags::Depth;
        picture_->image = "Sprite/Block/star_1.png";
    }
    // Sorting layers are static and one test replaces them, so they are put back for the tests
    // that follow.
    ~SceneDrawTest() override { Engine::SortingLayer::Reset(); }

    SpriteRenderer* AddSprite(const char* name, Engine::Vector3 position, int order = 0,
                              const char* layer = "Default") {
        SceneObject* obj = SceneObject::Create(name);
        obj->GetTransform().SetPosition(position);
        auto* renderer = obj->AddComponent<SpriteRenderer>();
        renderer->sprite = picture_;
        renderer->sortingOrder = order;
        renderer->sortingLayerName = layer;
        return renderer;
    }
    // The result refers to the fixture's own list. Another Draw clears and refills it, so read
    // what you need from one result before drawing again.
    const std::vector<DrawCommand>& Draw() {
        list_.Clear();
        draw_.Collect(list_, 720, 1280);
        return list_.Commands();
    }

    // The picture is 100 x 50 pixels, which covers 1 x 0.5 units and so keeps its pixel size on
    // this screen at scale 1.
    Engine::Camera* camera_ = nullptr;
    std::shared_ptr<Engine::Sprite> picture_ =
        std::make_shared<Engine::Sprite>("star_1", Engine::Vector2{100, 50});
    Engine::SceneDraw draw_;
    DrawList list_;
};

void ExpectRect(Engine::PixelRect expected, Engine::PixelRect actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.width, actual.width, 1e-3f);
    EXPECT_NEAR(expected.height, actual.height, 1e-3f);
}

TEST_F(SceneDrawTest, SpritesLandOnTheirPixelsWithScaleRotationAndFlips) {
    struct Case {
        const char* what;
        Engine::Vector3 position;
        Engine::Vector3 scale;
        float degrees;
        Engine::PixelRect rect;
        float rotation;
        bool flipX;
        bool flipY;
    };
    // World y points up and pixel y down. For "up and right" the centre is 360 + 100 = 460 and 640
    // - 200 = 440, and taking off half the picture gives the corner (410, 415). A turn leaves the
    // rectangle unrotated and reports the angle with its sign reversed. Negative scales become
    // flips while the size stays positive.
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, {1, 1, 1}, 0, {310, 615, 100, 50}, 0, false, false},
        {"up and right", {1, 2, 0}, {1, 1, 1}, 0, {410, 415, 100, 50}, 0, false, false},
        {"scaled", {-2, -1, 0}, {2, 3, 1}, 0, {60, 665, 200, 150}, 0, false, false},
        {"turned a quarter left", {0, 0, 0}, {1, 1, 1}, 90, {310, 615, 100, 50}, -90, false, false},
        {"mirrored", {0, 0, 0}, {-1, -1, 1}, 0, {310, 615, 100, 50}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer* renderer = AddSprite("Star", c.position);
        renderer->GetTransform().SetLocalScale(c.scale);
        renderer->GetTransform().SetLocalEulerAngles({0, 0, c.degrees});
        const std::vector<DrawCommand>& commands = Draw();
        ASSERT_EQ(1u, commands.size());
        EXPECT_EQ(DrawCommand::Kind::Image, commands[0].kind);
        EXPECT_EQ("Sprite/Block/star_1.png", commands[0].image);
        ExpectRect(c.rect, commands[0].rect);
        EXPECT_NEAR(c.rotation, commands[0].rotation, 1e-3f);
        EXPECT_EQ(c.flipX, commands[0].flipX);
        EXPECT_EQ(c.flipY, commands[0].flipY);
        // The object must be gone before the next case, or that Draw would return two commands.
        Engine::Object::DestroyImmediate(renderer->GetSceneObject());
    }
}

TEST_F(SceneDrawTest, OrderIsSortingLayerThenOrderThenFartherFirst) {
    Engine::SortingLayer::SetLayers({"Back", "Default", "Front"});
    // Order -3 in the front layer is still drawn last, because the layer is compared before the
    // order.
    AddSprite("front", {0, 0, 0}, -3, "Front");
    AddSprite("near", {1, 0, 0}, 5);
    AddSprite("back", {2, 0, 0}, 100, "Back");
    // Same layer and order as "near", but 14 units from the camera instead of 10, so it is drawn
    // first and ends up underneath.
    AddSprite("far", {3, 0, 4}, 5);
    // The centre is at pixel 760, beyond the 720 wide screen, but the left edge at 710 keeps the
    // sprite visible. A little further right it would be culled and missing from the list.
    AddSprite("low", {4, 0, 0}, 1);
    AddSprite("unknownLayer", {-1, 0, 0}, 2, "NoSuchLayer");
    std::vector<float> centres;
    for (const DrawCommand& c : Draw()) {
        // Each sprite has its own x, so the centre, 360 + 100 * x, tells which sprite a command
        // belongs to.
        centres.push_back(c.rect.x + c.rect.width / 2);
    }
    // back (x 2), low (4), unknownLayer as Default (-1), far (3), near (1), front (0).
    const std::vector<float> expected{560, 760, 260, 660, 460, 360};
    ASSERT_EQ(expected.size(), centres.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(expected[i], centres[i], 1e-3f) << "at " << i;
    }
}

TEST_F(SceneDrawTest, ASortingGroupPlacesItsRenderersAsOne) {
    SceneObject* group = SceneObject::Create("Group");
    group->AddComponent<Engine::SortingGroup>()->sortingOrder = 10;
    // On its own, order -50 would place this below "outside". Within the group it only ranks
    // against the group's other members, and the group's 10 decides the rest.
    SpriteRenderer* inner = AddSprite("inner", {1, 0, 0}, -50);
    inner->GetSceneObject()->SetParent(group);
    SpriteRenderer* innerTop = AddSprite("innerTop", {2, 0, 0}, -40);
    innerTop->GetSceneObject()->SetParent(group);
    AddSprite("outside", {3, 0, 0}, 9);
    const std::vector<DrawCommand>& commands = Draw();
    ASSERT_EQ(3u, commands.size());
    EXPECT_FLOAT_EQ(610, commands[0].rect.x);  // outside, order 9 below the group's 10
    EXPECT_FLOAT_EQ(410, commands[1].rect.x);  // inner
    EXPECT_FLOAT_EQ(510, commands[2].rect.x);  // innerTop
}

TEST_F(SceneDrawTest, OnlyWhatTheCameraSeesIsDrawn) {
    AddSprite("seen", {0, 0, 0});
    AddSprite("inactive", {0, 0, 0})->GetSceneObject()->SetActive(false);
    AddSprite("disabled", {0, 0, 0})->SetEnabled(false);
    AddSprite("otherLayer", {0, 0, 0})->GetTransform().SetLayer(5);
    AddSprite("offScreen", {20, 0, 0});
    AddSprite("behind", {0, 0, -20});
    AddSprite("noSprite", {0, 0, 0})->sprite = nullptr;
    SceneObject* parent = SceneObject::Create("HiddenParent");
    // This child is active itself but hidden through its inactive parent.
    AddSprite("child", {0, 0, 0})->GetSceneObject()->SetParent(parent);
    parent->SetActive(false);
    SceneObject* culledParent = SceneObject::Create("CulledParent");
    culledParent->GetTransform().SetLayer(5);
    // Layers aren't inherited: the child keeps its own layer and is drawn although its parent's
    // layer is culled.
    AddSprite("shownChild", {0, 0, 0})->GetSceneObject()->SetParent(culledParent);
    // Only layer 0 is let through, which leaves "seen" and "shownChild".
    camera_->cullingMask = 1 << 0;
    EXPECT_EQ(2u, Draw().size());
    // A mask of -1 has all bits set, so "otherLayer" joins them. The others stay out for reasons
    // that don't depend on the mask.
    camera_->cullingMask = -1;
    EXPECT_EQ(3u, Draw().size());
    camera_->SetEnabled(false);
    EXPECT_EQ(0u, Draw().size());
}

TEST_F(SceneDrawTest, ColoursMultiplyFillTintAndPropertyBlock) {
    auto plain = std::make_shared<Engine::Sprite>("block", Engine::Vector2{100, 100});
    // A sprite with a fill and no image is drawn as a filled rectangle.
    plain->fill = {0.5f, 1, 1, 1};
    SpriteRenderer* renderer = AddSprite("Block", {0, 0, 0});
    renderer->sprite = plain;
    renderer->color = {1, 0.5f, 1, 0.5f};
    const std::vector<DrawCommand>& first = Draw();
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(DrawCommand::Kind::FillRect, first[0].kind);
    // Channels are multiplied one by one: fill (0.5, 1, 1, 1) times tint (1, 0.5, 1, 0.5) gives
    // (0.5, 0.5, 1, 0.5).
    EXPECT_EQ(Engine::Color(0.5f, 0.5f, 1, 0.5f), first[0].color);
    Engine::MaterialPropertyBlock block;
    block.SetColor("_Color", {1, 1, 0.5f, 1});
    // Only _Color takes part in the tint. This black would turn the result black if it were
    // multiplied in too.
    block.SetColor("_EmisColor", {0, 0, 0, 1});
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Engine::Color(0.5f, 0.5f, 0.5f, 0.5f), Draw()[0].color);
    // The empty block removes the override, so that only the material's colour acts on the last
    // result: red becomes 0 and the rest is as at first.
    renderer->SetPropertyBlock({});
    renderer->GetMaterial()->SetMainColor({0, 1, 1, 1});
    EXPECT_EQ(Engine::Color(0, 0.5f, 1, 0.5f), Draw()[0].color);
}

TEST_F(SceneDrawTest, ASolidColourCameraClearsItsRectangleFirst) {
    camera_->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera_->backgroundColor = Engine::Color::Black();
    // The camera rectangle is in fractions of the screen measured from the bottom, so y 0.5 means
    // the upper half, which starts at pixel row 0.
    camera_->rect = {0, 0.5f, 1, 0.5f};
    AddSprite("Star", {0, 0, 0});
    const std::vector<DrawCommand>& commands = Draw();
    ASSERT_EQ(2u, commands.size());
    EXPECT_EQ(DrawCommand::Kind::FillRect, commands[0].kind);
    ExpectRect({0, 0, 720, 640}, commands[0].rect);
    EXPECT_EQ(Engine::Color::Black(), commands[0].color);
    // The top half shows 12.8 units in 640 pixels: 50 pixels per unit.
    ExpectRect({335, 307.5f, 50, 25}, commands[1].rect);
}

TEST_F(SceneDrawTest, ParticlesAreSquaresOfTheirSizeAndColour) {
    SceneObject* obj = SceneObject::Create("Burst");
    obj->GetTransform().SetPosition({1, 1, 0});
    auto* system = obj->AddComponent<Engine::ParticleSystem>();
    system->playOnAwake = false;
    // Without speed the particles stay at the object, so all three share one rectangle: centre
    // (460, 540), side 0.2 * 100 = 20.
    system->startSpeed = 0;
    system->startSize = 0.2f;
    system->startColor = {1, 0, 0, 1};
    system->Emit(3);
    const std::vector<DrawCommand>& commands = Draw();
    ASSERT_EQ(3u, commands.size());
    for (const DrawCommand& c : commands) {
        EXPECT_EQ(DrawCommand::Kind::FillRect, c.kind);
        ExpectRect({450, 530, 20, 20}, c.rect);
        EXPECT_EQ(Engine::Color(1, 0, 0, 1), c.color);
    }
    // With a sprite on the renderer each particle is that picture, tinted.
    auto* renderer = obj->GetComponent<Engine::ParticleSystemRenderer>();
    renderer->sprite = picture_;
    renderer->GetMaterial()->SetMainColor({0.5f, 1, 1, 1});
    const std::vector<DrawCommand>& pictures = Draw();
    ASSERT_EQ(3u, pictures.size());
    EXPECT_EQ(DrawCommand::Kind::Image, pictures[0].kind);
    EXPECT_EQ("Sprite/Block/star_1.png", pictures[0].image);
    // The picture is stretched to the particle's square and doesn't keep its 2 to 1 shape.
    ExpectRect({450, 530, 20, 20}, pictures[0].rect);
    // The particle's red is multiplied by the material: 1 * 0.5 = 0.5, and green and blue stay 0.
    EXPECT_EQ(Engine::Color(0.5f, 0, 0, 1), pictures[0].color);
}

TEST_F(SceneDrawTest, OneObjectIsDrawnThroughAPlacementWhateverTheCamera) {
    SpriteRenderer* root = AddSprite("Trail", {5, 5, 0}, 1);
    root->GetTransform().SetLayer(7);
    SpriteRenderer* child = AddSprite("Spark", {6, 5, 0}, 0);
    // Parenting keeps the world position, so the child remains at (6, 5) and doesn't move to (11,
    // 10).
    child->GetSceneObject()->SetParent(root->GetSceneObject());
    AddSprite("Elsewhere", {0, 0, 0});
    // The root's layer 7 is outside this mask, which must make no difference to CollectObject.
    camera_->cullingMask = 1;
    DrawList list;
    // The placement maps world (5, 5) to pixel (100, 200) at 50 pixels per unit. The child, one
    // unit to the right, has its centre at 150 and its left edge at 150 - 25 = 125. "Elsewhere"
    // isn't below the root and is left out.
    draw_.CollectObject(*root->GetSceneObject(), list, {{5, 5, 0}, {100, 200}, 50});
    ASSERT_EQ(2u, list.Size());
    ExpectRect({125, 187.5f, 50, 25}, list.Commands()[0].rect);  // the child, order 0
    ExpectRect({75, 187.5f, 50, 25}, list.Commands()[1].rect);
}

}  // namespace
