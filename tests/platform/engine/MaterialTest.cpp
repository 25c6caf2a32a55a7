/*
 * Checks how a renderer arrives at the colours it draws with. A Material stores values by property
 * name or id, several renderers can share one, and a renderer gets its own copy when GetMaterial
 * is called. A property block lies over the material for one renderer and leaves the material
 * itself unchanged. The tests alter one of these layers at a time and read the result through
 * DrawnMaterial and MaterialTint.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MaterialPropertyBlock;
using Engine::SceneObject;

class MaterialTest : public BrixelTest::EngineFixture {};

TEST_F(MaterialTest, PropertiesAreFoundByNameOrIdAndOverwrittenInPlace) {
    Material material("Trail");
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_EQ(Color::White(), material.GetMainColor());
    EXPECT_FALSE(material.HasProperty("_EmisColor"));
    material.SetColor("_EmisColor", {1, 0, 0, 1});
    // The colour was set by name and is read by id, then set by id and read by name, so both must
    // lead to the same entry.
    const int32_t id = Engine::Shader::PropertyToID("_EmisColor");
    EXPECT_TRUE(material.HasProperty(id));
    EXPECT_EQ(Color(1, 0, 0, 1), material.GetColor(id));
    material.SetColor(id, {0, 1, 0, 1});
    EXPECT_EQ(Color(0, 1, 0, 1), material.GetColor("_EmisColor"));
    material.SetFloat("_FillPhase", 0.25f);
    EXPECT_TRUE(material.HasProperty("_FillPhase"));
    // The property exists but holds a float, so asking for a colour of that name says no.
    EXPECT_FALSE(material.HasColor("_FillPhase"));
    EXPECT_FLOAT_EQ(0.25f, material.GetFloat("_FillPhase"));
    // Reading a property that was never set gives a default value and is not an error.
    EXPECT_EQ(Color(), material.GetColor("_Nothing"));
    EXPECT_EQ(0.0f, material.GetFloat("_Nothing"));
}

TEST_F(MaterialTest, AnOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Gold");
    shared->SetColor("_EmisColor", {1, 1, 0, 1});
    auto* first = SceneObject::Create("A")->AddComponent<Engine::MeshRenderer>();
    auto* second = SceneObject::Create("B")->AddComponent<Engine::MeshRenderer>();
    first->sharedMaterial = shared;
    second->sharedMaterial = shared;
    // The first GetMaterial call makes the renderer's own copy, and later calls return the same
    // pointer. The copy starts with the shared values, and its name gains a suffix.
    Material* own = first->GetMaterial();
    EXPECT_EQ(own, first->GetMaterial());
    EXPECT_EQ("Gold (Instance)", own->name);
    EXPECT_EQ(Color(1, 1, 0, 1), own->GetColor("_EmisColor"));
    own->SetColor("_EmisColor", {0, 0, 1, 1});
    EXPECT_EQ(Color(0, 0, 1, 1), first->DrawnMaterial().GetColor("_EmisColor"));
    EXPECT_EQ(Color(1, 1, 0, 1), second->DrawnMaterial().GetColor("_EmisColor"));
    EXPECT_EQ(Color(1, 1, 0, 1), shared->GetColor("_EmisColor"));
    // The shared one still reaches every renderer without a copy of its own.
    shared->SetMainColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), second->MaterialTint());
    // The first renderer drew apart from the shared material before this change, so its main
    // colour is still the white it was copied with.
    EXPECT_EQ(Color::White(), first->MaterialTint());
}

TEST_F(MaterialTest, APropertyBlockOverridesOneRendererAndIsCopiedInAndOut) {
    auto* renderer = SceneObject::Create("Fill")->AddComponent<Engine::MeshRenderer>();
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(Color::White(), renderer->MaterialTint());
    MaterialPropertyBlock block;
    block.SetColor("_FillColor", {1, 0, 0, 1});
    block.SetFloat("_FillPhase", 0.75f);
    block.SetColor("_Color", {0, 1, 0, 1});
    renderer->SetPropertyBlock(block);
    // Changing the caller's block afterwards changes nothing drawn.
    block.SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(Color(0, 1, 0, 1), renderer->MaterialTint());
    MaterialPropertyBlock read;
    // The stale entry shows that GetPropertyBlock replaces the whole content of the target and
    // doesn't merge into it.
    read.SetFloat("_Stale", 1);
    renderer->GetPropertyBlock(read);
    EXPECT_FALSE(read.HasFloat("_Stale"));
    EXPECT_EQ(Color(1, 0, 0, 1), read.GetColor("_FillColor"));
    EXPECT_FLOAT_EQ(0.75f, read.GetFloat("_FillPhase"));
    // The material itself is untouched.
    EXPECT_FALSE(renderer->DrawnMaterial().HasProperty("_FillColor"));
    // Setting an empty block removes the override, so the tint goes back to the material's white.
    read.Clear();
    renderer->SetPropertyBlock(read);
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_EQ(Color::White(), renderer->MaterialTint());
}

TEST_F(MaterialTest, PropertyIdsAreStableAndDistinct) {
    const int32_t center = Engine::Shader::PropertyToID("_Center");
    EXPECT_EQ(center, Engine::Shader::PropertyToID("_Center"));
    EXPECT_NE(center, Engine::Shader::PropertyToID("_Slider"));
    EXPECT_NE(Engine::Shader::PropertyToID("_SliderX"), Engine::Shader::PropertyToID("_SliderY"));
}

}  // namespace
