#include <gtest/gtest.h>

#include <string>

#include "engine/input/EventSystem.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SpriteLoader.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Resources;
using Engine::SceneObject;
using Engine::SpritePtr;
using Engine::SpriteRenderer;

// The start of a PNG file: signature and header chunk (the rest is not read).
std::string PngHeader(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n", 8);
    bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xff);
        }
    }
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes;
}

class SpriteRendererTest : public BrixelTest::EngineFixture {
  protected:
    SpriteRendererTest() { Engine::EventSystem::RegisterBuiltinTypes(); }
};

TEST_F(SpriteRendererTest, APngSpriteTakesItsPixelSizeFromTheHeaderAndKeepsItsPath) {
    WriteResource("Sprite/Block/star_3.png", PngHeader(72, 64));
    SpritePtr sprite = Resources::LoadSprite("Sprite/Block/star_3");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ("star_3", sprite->name);
    EXPECT_EQ("Sprite/Block/star_3.png", sprite->image);
    EXPECT_EQ(Engine::Vector2(72, 64), sprite->pixelSize);
    EXPECT_EQ(Engine::Vector2(0.72f, 0.64f), sprite->WorldSize());
    EXPECT_FALSE(sprite->placeholder);
    // Loaded once and shared.
    EXPECT_EQ(sprite, Resources::LoadSprite("Sprite/Block/star_3"));
    EXPECT_TRUE(Log().Texts(Engine::LogType::Warning).empty());
}

TEST_F(SpriteRendererTest, ADescriptionGivesAPlainRectangleOrNamesAPicture) {
    WriteResource("Sprite/Block/icon_star_1.json",
                  R"({"width": 71.5, "height": 71.5, "pixelsPerUnit": 100, "color": "#2b9fffff"})");
    WriteResource("Art/coin.png", PngHeader(40, 20));
    WriteResource("Sprite/Coin.json", R"({"image": "Art/coin.png", "pixelsPerUnit": 20})");
    SpritePtr block = Resources::LoadSprite("Sprite/Block/icon_star_1");
    EXPECT_TRUE(block->image.empty());
    EXPECT_EQ(Engine::Vector2(0.715f, 0.715f), block->WorldSize());
    EXPECT_NEAR(0x2b / 255.0f, block->fill.r, 1e-6f);
    EXPECT_NEAR(1.0f, block->fill.b, 1e-6f);
    SpritePtr coin = Resources::LoadSprite("Sprite/Coin");
    EXPECT_EQ("Art/coin.png", coin->image);
    EXPECT_EQ(Engine::Vector2(2, 1), coin->WorldSize());
}

TEST_F(SpriteRendererTest, AMissingOrBrokenSpriteWarnsAndGivesAMagentaPlaceholder) {
    WriteResource("Sprite/NotAPicture.png", "hello");
    WriteResource("Sprite/BadSize.json", R"({"width": -3})");
    WriteResource("Sprite/NoImage.json", R"({"image": "Art/none.png"})");
    const char* paths[] = {"Sprite/Missing", "Sprite/NotAPicture", "Sprite/BadSize",
                           "Sprite/NoImage"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        Log().Clear();
        SpritePtr sprite = Resources::LoadSprite(path);
        ASSERT_NE(nullptr, sprite);
        EXPECT_TRUE(sprite->placeholder);
        EXPECT_EQ(Engine::Color(1, 0, 1, 1), sprite->fill);
        EXPECT_EQ(Engine::Vector2(1, 1), sprite->WorldSize());
        ASSERT_EQ(1u, Log().Texts(Engine::LogType::Warning).size());
        EXPECT_NE(std::string::npos, Log().Texts(Engine::LogType::Warning)[0].find(path));
    }
}

TEST_F(SpriteRendererTest, PngHeadersAreCheckedBeforeTheyAreRead) {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(Engine::SpriteLoader::ReadPngSize(PngHeader(1, 70000), width, height));
    EXPECT_EQ(1, width);
    EXPECT_EQ(70000, height);
    EXPECT_FALSE(Engine::SpriteLoader::ReadPngSize(PngHeader(0, 5), width, height));
    EXPECT_FALSE(Engine::SpriteLoader::ReadPngSize(PngHeader(5, 5).substr(0, 23), width, height));
    std::string wrongChunk = PngHeader(5, 5);
    wrongChunk.replace(12, 4, "IDAT");
    EXPECT_FALSE(Engine::SpriteLoader::ReadPngSize(wrongChunk, width, height));
}

TEST_F(SpriteRendererTest, ATemplateCarriesSpriteRendererAndColliderSettings) {
    WriteResource("Sprite/Block/star_2.png", PngHeader(50, 50));
    WriteResource("Prefab/Block.json", R"({
        "name": "Block",
        "children": [{
            "name": "bg",
            "components": [
                {"type": "SpriteRenderer", "sprite": "Sprite/Block/star_2", "color": [1, 0.5, 0.25, 1],
                 "flipX": true, "sortingLayer": "Board", "sortingOrder": 4,
                 "material": {"name": "Trail", "colors": {"_EmisColor": "#ff000080"}}},
                {"type": "BoxCollider2D", "size": [0.7, 0.7], "offset": [0, 0.1]}
            ]
        }]
    })");
    SceneObject* block = Resources::Instantiate("Prefab/Block");
    ASSERT_NE(nullptr, block);
    auto* renderer = block->FindChild("bg")->GetComponent<SpriteRenderer>();
    ASSERT_NE(nullptr, renderer);
    ASSERT_NE(nullptr, renderer->sprite);
    EXPECT_EQ("Sprite/Block/star_2.png", renderer->sprite->image);
    EXPECT_EQ(Engine::Color(1, 0.5f, 0.25f, 1), renderer->color);
    EXPECT_TRUE(renderer->flipX);
    EXPECT_FALSE(renderer->flipY);
    EXPECT_EQ("Board", renderer->sortingLayerName);
    EXPECT_EQ(4, renderer->sortingOrder);
    ASSERT_NE(nullptr, renderer->sharedMaterial);
    EXPECT_EQ("Trail", renderer->sharedMaterial->name);
    EXPECT_TRUE(renderer->sharedMaterial->HasProperty("_EmisColor"));
    EXPECT_NEAR(128 / 255.0f, renderer->sharedMaterial->GetColor("_EmisColor").a, 1e-6f);
    auto* box = block->FindChild("bg")->GetComponent<Engine::BoxCollider2D>();
    EXPECT_EQ(Engine::Vector2(0.7f, 0.7f), box->size);
    EXPECT_EQ(Engine::Vector2(0, 0.1f), box->offset);
    EXPECT_TRUE(Log().Texts(Engine::LogType::Warning).empty());
}

TEST_F(SpriteRendererTest, BadTemplateSettingsWarnAndKeepTheDefaults) {
    WriteResource("Prefab/Bad.json", R"({
        "name": "Bad",
        "components": [{"type": "SpriteRenderer", "sprite": "Sprite/Gone", "sortingOrder": "high",
                        "colour": "#ffffff"}]
    })");
    SceneObject* bad = Resources::Instantiate("Prefab/Bad");
    ASSERT_NE(nullptr, bad);
    auto* renderer = bad->GetComponent<SpriteRenderer>();
    EXPECT_EQ(0, renderer->sortingOrder);
    ASSERT_NE(nullptr, renderer->sprite);
    EXPECT_TRUE(renderer->sprite->placeholder);
    const std::vector<std::string> warnings = Log().Texts(Engine::LogType::Warning);
    ASSERT_EQ(3u, warnings.size());
    EXPECT_NE(std::string::npos, warnings[0].find("sortingOrder"));
    EXPECT_NE(std::string::npos, warnings[1].find("Sprite/Gone"));
    EXPECT_NE(std::string::npos, warnings[2].find("\"colour\""));
}

TEST_F(SpriteRendererTest, ABoxColliderAddedBesideASpriteTakesTheSpriteSize) {
    SceneObject* block = SceneObject::Create("Block");
    block->AddComponent<SpriteRenderer>()->sprite =
        std::make_shared<const Engine::Sprite>("bg", Engine::Vector2{71.5f, 71.5f});
    EXPECT_EQ(Engine::Vector2(0.715f, 0.715f), block->AddComponent<Engine::BoxCollider2D>()->size);
    // Without a sprite the collider is one unit square.
    auto* bare = SceneObject::Create("Bare")->AddComponent<Engine::BoxCollider2D>();
    EXPECT_EQ(Engine::Vector2(1, 1), bare->size);
    // A size in the template wins over the sprite's.
    WriteResource("Sprite/Wide.json", R"({"width": 300, "height": 100})");
    WriteResource("Prefab/Wide.json", R"({"name": "Wide", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprite/Wide"},
        {"type": "BoxCollider2D", "size": [1, 1]}]})");
    WriteResource("Prefab/Fitted.json", R"({"name": "Fitted", "components": [
        {"type": "SpriteRenderer", "sprite": "Sprite/Wide"}, "BoxCollider2D"]})");
    auto* given = Resources::Instantiate("Prefab/Wide")->GetComponent<Engine::BoxCollider2D>();
    EXPECT_EQ(Engine::Vector2(1, 1), given->size);
    auto* fitted = Resources::Instantiate("Prefab/Fitted")->GetComponent<Engine::BoxCollider2D>();
    EXPECT_EQ(Engine::Vector2(3, 1), fitted->size);
}

TEST_F(SpriteRendererTest, SlicedSpritesDrawAtTheSizeSetSimpleOnesAtTheirOwn) {
    auto* renderer = SceneObject::Create("Panel")->AddComponent<SpriteRenderer>();
    renderer->sprite = std::make_shared<const Engine::Sprite>("panel", Engine::Vector2{200, 100});
    renderer->SetSize({5, 3});
    EXPECT_EQ(Engine::Vector2(2, 1), renderer->Size());
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    EXPECT_EQ(Engine::Vector2(5, 3), renderer->Size());
    EXPECT_EQ(Engine::Vector3(5, 3, 0), renderer->GetBounds().size);
}

}  // namespace
