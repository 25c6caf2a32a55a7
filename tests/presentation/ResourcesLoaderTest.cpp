#include "presentation/resources/ResourcesLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "engine/render/Sprite.h"
#include "presentation/resources/AssetKind.h"
#include "presentation/resources/AssetTypeConst.h"

namespace {

using QuorelCore::AssetRef;
using QuorelCore::AssetTypeConst;
using QuorelCore::ResourcesLoader;
using QuorelCore::UAssetType;

class ResourcesLoaderTest : public BrixelTest::EngineSingletonFixture {};

struct KindCase {
    UAssetType kind;
    const char* file;
    const char* content;
};

// Each kind the engine reads, from a file of its own form; what arrives is of the type the kind
// table names.
const KindCase kKinds[] = {
    {UAssetType::Object, "Data/raw.bytes", "raw"},
    {UAssetType::Template, "Prefab/Block.json", R"({"name": "Block"})"},
    {UAssetType::SceneObject, "Prefab/Block.json", R"({"name": "Block"})"},
    {UAssetType::TextAsset, "Data/Config/Local_Config.bytes", "abc="},
    {UAssetType::Shader, "Shader/UiKit-Image.txt", "// shader"},
    {UAssetType::Font, "DynamicFont/ARIALBD.ttf", "font bytes"},
    {UAssetType::AudioClip, "Audio/ui_ButtonDefault.json", R"({"length": 0.25})"},
};

std::string PathOf(const char* file) {
    std::string path = file;
    return path.substr(0, path.rfind('.'));
}

TEST_F(ResourcesLoaderTest, EachKindReadsItsAssetAsTheTypeItsKindNames) {
    for (const KindCase& c : kKinds) {
        WriteResource(c.file, c.content);
        AssetRef asset = ResourcesLoader::SyncLoad(PathOf(c.file), c.kind);
        ASSERT_FALSE(asset.IsNull()) << c.file;
        const std::type_info* expected = AssetTypeConst::TypeOf(c.kind);
        ASSERT_NE(nullptr, expected) << c.file;
        EXPECT_EQ(*expected, *asset.Type()) << c.file;
    }
    EXPECT_EQ(0u, Log().Texts(Engine::LogType::Error).size());
}

// A kind with a typed load must name the type its loads deliver, and a kind the engine has no
// asset for must have no load; Generic names the base type but is never loaded by kind.
TEST_F(ResourcesLoaderTest, TheKindTableAndTheLoadableKindsAgree) {
    for (int value = 0; value <= 13; ++value) {
        const auto kind = static_cast<UAssetType>(value);
        const bool hasType = AssetTypeConst::TypeOf(kind) != nullptr;
        EXPECT_EQ(value != 0 && hasType, QuorelCore::IsLoadableKind(kind)) << value;
    }
    EXPECT_EQ(nullptr, AssetTypeConst::TypeOf(static_cast<UAssetType>(14)));
    EXPECT_FALSE(QuorelCore::IsLoadableKind(static_cast<UAssetType>(-1)));
}

TEST_F(ResourcesLoaderTest, AMissingAssetOfAnyKindIsLoggedWithItsPathAndArrivesAsNull) {
    for (int kind = 0; kind <= 13; ++kind) {
        Log().Clear();
        AssetRef asset = ResourcesLoader::SyncLoad("Prefab/Nowhere", static_cast<UAssetType>(kind));
        EXPECT_TRUE(asset.IsNull()) << kind;
        EXPECT_EQ(std::vector<std::string>{"[ResourcesLoader]Load Asset Is Null:Prefab/Nowhere"},
                  Log().Texts(Engine::LogType::Error))
            << kind;
    }
}

TEST_F(ResourcesLoaderTest, AMalformedTemplateIsLoggedWithItsPathAndArrivesAsNull) {
    WriteResource("Prefab/Broken.json", R"({"name": )");
    EXPECT_EQ(nullptr, ResourcesLoader::Instance()->SyncLoadTemplate("Prefab/Broken"));
    EXPECT_EQ(nullptr, ResourcesLoader::Instance()->SyncLoadSceneObject("Prefab/Broken"));
    std::vector<std::string> errors = Log().Texts(Engine::LogType::Error);
    ASSERT_EQ(4u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("Prefab/Broken"));
    EXPECT_EQ("[ResourcesLoader]Load Asset Is Null:Prefab/Broken", errors[1]);
}

TEST_F(ResourcesLoaderTest, ASynchronousLoadCompletesInTheCallAnAsynchronousOneAFrameLater) {
    WriteResource("Data/doc.txt", "text");
    std::vector<std::string> arrived;
    auto note = [&arrived](const char* what) {
        return [&arrived, what](std::shared_ptr<const Engine::TextAsset> asset) {
            arrived.push_back(std::string(what) + (asset != nullptr ? ":" + asset->text : ":null"));
        };
    };
    ResourcesLoader* loader = ResourcesLoader::Instance();
    loader->LoadTextAsset("Data/doc", note("async"), false);
    loader->LoadTextAsset("Data/doc", note("sync"), true);
    loader->LoadTextAsset("Data/none", note("missing"), false);
    EXPECT_EQ(std::vector<std::string>{"sync:text"}, arrived);
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>({"sync:text", "async:text", "missing:null"}), arrived);
}

TEST_F(ResourcesLoaderTest, TheLoaderHangsInTheLoaderGroup) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    Engine::SceneObject* group = Group("[Loader]");
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(group, loader->GetSceneObject()->Parent());
}

// Sprites are read through the template at the path; without a sprite there is nothing to give,
// and a missing template gives nothing either.
TEST_F(ResourcesLoaderTest, ASpriteRoadWithoutASpriteArrivesAsNull) {
    WriteResource("Sprite/Block/star_1.json",
                  R"({"name": "star_1", "components": ["SpriteRenderer"]})");
    for (const char* path : {"Sprite/Block/star_1", "Sprite/Block/star_9"}) {
        Log().Clear();
        EXPECT_EQ(nullptr, ResourcesLoader::Instance()->SyncLoadSprite(path));
        EXPECT_TRUE(Log().Has(std::string("[ResourcesLoader]Load Asset Is Null:") + path));
    }
}

// Block sprites are read from object templates with a sprite renderer; a picture file is a
// sprite of its own.
TEST_F(ResourcesLoaderTest, ASpriteArrivesThroughItsTemplatesSpriteRendererOrAsAPicture) {
    WriteResource("Sprite/Block/star_1.json",
                  R"({"name": "star_1", "children": [{"name": "Image", "components": [)"
                  R"({"type": "SpriteRenderer", "sprite": "Sprite/Pictures/star_red"}]}]})");
    // The smallest PNG header a size can be read from: signature, IHDR of 4 x 2.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x02\x08\x06\0\0\0", 29);
    WriteResource("Sprite/Pictures/star_red.png", png);
    Engine::SpritePtr viaTemplate =
        ResourcesLoader::Instance()->SyncLoadSprite("Sprite/Block/star_1");
    ASSERT_NE(nullptr, viaTemplate);
    EXPECT_FALSE(viaTemplate->placeholder);
    EXPECT_EQ(viaTemplate, ResourcesLoader::Instance()->SyncLoadSprite("Sprite/Pictures/star_red"));
    EXPECT_EQ(0u, Log().Texts(Engine::LogType::Error).size());
}

}  // namespace
