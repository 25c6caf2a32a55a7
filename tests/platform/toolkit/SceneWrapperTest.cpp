#include <gtest/gtest.h>

#include <memory>

#include "ToolkitFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDraw.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/Graph.h"
#include "toolkit/SceneWrapper.h"
#include "toolkit/Window.h"

namespace {

using Engine::DrawCommand;
using Engine::SceneObject;
using Toolkit::Graph;
using Toolkit::SceneWrapper;

// On the fixture's 1080 x 1920 screen (content scale 1.5): a world object with
// a 1 x 0.5 unit sprite, scaled by 100 as the game does before hosting it, so
// the sprite is 100 x 50 root units, 150 x 75 target pixels.
class SceneWrapperTest : public ToolkitTest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        effect = SceneObject::Create("Effect");
        effect->GetTransform().SetPosition({3, 4, 0});
        effect->GetTransform().SetLocalScale({100, 100, 100});
        auto* renderer = effect->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = std::make_shared<Engine::Sprite>("trail", Engine::Vector2{100, 50});
        child = SceneObject::Create("Spark");
        child->SetParent(effect);
    }

    const Engine::DrawList& Draw() {
        list.Clear();
        root->CollectDraw(list, 1080, 1920);
        return list;
    }

    SceneObject* effect = nullptr;
    SceneObject* child = nullptr;
    Engine::DrawList list;
};

TEST_F(SceneWrapperTest, AHostedObjectIsDrawnAtTheHoldersOriginInTheLayerAndFadesWithIt) {
    auto window = std::make_unique<Toolkit::Window>();
    window->SetSize(720, 1280);
    auto holder = std::make_unique<Graph>();
    holder->SetPosition(200, 300);
    Graph* graph = window->ContentPane()->Add(std::move(holder));
    graph->Host(std::make_unique<SceneWrapper>(effect));
    root->ShowWindow(std::move(window));

    const Engine::DrawList& drawn = Draw();
    ASSERT_EQ(1u, drawn.Size());
    const DrawCommand& c = drawn.Commands()[0];
    // The sprite is centred on the object's origin, which sits at the holder's
    // origin: (200, 300) root units, (300, 450) target pixels.
    EXPECT_NEAR(c.rect.x, 300 - 75, 1e-3f);
    EXPECT_NEAR(c.rect.y, 450 - 37.5f, 1e-3f);
    EXPECT_NEAR(c.rect.width, 150, 1e-3f);
    EXPECT_NEAR(c.rect.height, 75, 1e-3f);

    graph->SetAlpha(0.5f);
    EXPECT_NEAR(Draw().Commands()[0].color.a, 0.5f, 1e-5f);
}

TEST_F(SceneWrapperTest, WhileHostedTheObjectIsOffTheWorldCameraAndClearingPutsItBack) {
    const int ui = Engine::LayerMask::NameToLayer("UI");
    child->GetTransform().SetLayer(3);
    {
        SceneWrapper wrapper(effect);
        EXPECT_EQ(ui, effect->GetTransform().Layer());
        EXPECT_EQ(ui, child->GetTransform().Layer());
        wrapper.ClearTarget();
        EXPECT_EQ(0, effect->GetTransform().Layer());
        EXPECT_EQ(3, child->GetTransform().Layer());
        wrapper.SetTarget(effect);
    }
    // A wrapper that goes gives the object its layers back too.
    EXPECT_EQ(0, effect->GetTransform().Layer());
    EXPECT_EQ(3, child->GetTransform().Layer());
}

TEST_F(SceneWrapperTest, ADestroyedTargetDrawsNothingAndNeverTakesTouches) {
    auto holder = std::make_unique<Graph>();
    Graph* graph = root->Add(std::move(holder));
    SceneWrapper* wrapper = graph->Host(std::make_unique<SceneWrapper>(effect));
    EXPECT_FALSE(wrapper->Touchable());
    Engine::Object::DestroyImmediate(effect);
    EXPECT_EQ(nullptr, wrapper->Target());
    EXPECT_EQ(0u, Draw().Size());
    // Taking the wrapper back out leaves the holder an empty graph.
    EXPECT_EQ(wrapper, graph->ReleaseHosted().get());
    EXPECT_EQ(nullptr, graph->Hosted());
}

}  // namespace
