/*
 * Checks how shaders and fonts are looked up by a resource path without an extension. Each test
 * writes files into the fixture's resource folder, loads them through Resources and inspects the
 * returned object. A shader carries its source text, whereas a font carries the path of a file on
 * disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/Resources.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Resources;

class ResourcesShaderFontTest : public BrixelTest::EngineFixture {};

TEST_F(ResourcesShaderFontTest, AShaderIsItsSourceAndAShaderFileComesBeforeAText) {
    WriteResource("Shader/UiKit-Text.txt", "from txt");
    WriteResource("Shader/UiKit-Image.txt", "image txt");
    // Both files share one path, so only the extension order decides which is loaded. The .txt
    // version is the fallback, as the UiKit-Text case shows.
    WriteResource("Shader/UiKit-Image.shader", "image shader");

    Engine::ShaderPtr text = Resources::LoadShader("Shader/UiKit-Text");
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("UiKit-Text", text->name);
    EXPECT_EQ("from txt", text->source);
    ASSERT_NE(nullptr, Resources::LoadShader("Shader/UiKit-Image"));
    EXPECT_EQ("image shader", Resources::LoadShader("Shader/UiKit-Image")->source);
}

TEST_F(ResourcesShaderFontTest, AFontIsTheFileATextRendererOpens) {
    WriteResource("DynamicFont/ARIALBD.ttf", "ttf");
    WriteResource("DynamicFont/Impact.otf", "otf");
    for (const char* name : {"ARIALBD", "Impact"}) {
        Engine::FontPtr font = Resources::LoadFont(std::string("DynamicFont/") + name);
        ASSERT_NE(nullptr, font) << name;
        EXPECT_EQ(name, font->name);
        // The font must name a real file, extension included, because a text renderer opens it
        // itself.
        EXPECT_TRUE(std::filesystem::is_regular_file(font->file)) << name;
    }
}

TEST_F(ResourcesShaderFontTest, AMissingOrWronglyNamedAssetIsNullWithoutALog) {
    WriteResource("DynamicFont/framd.json", "{}");
    WriteResource("Shader/Skeleton-GrabBlend.bytes", "bytes");
    EXPECT_EQ(nullptr, Resources::LoadFont("DynamicFont/framd"));
    EXPECT_EQ(nullptr, Resources::LoadFont(""));
    EXPECT_EQ(nullptr, Resources::LoadShader("Shader/Skeleton-GrabBlend"));
    EXPECT_EQ(nullptr, Resources::LoadShader(""));
    EXPECT_EQ(0u, Log().Count());
}

}  // namespace
