#include "presentation/AssetLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace BrixelTest {
namespace {

using QuorelCore::AssetLoader;

class AssetLoaderTest : public EngineFixture {};

TEST_F(AssetLoaderTest, HandsTheTextAssetToTheCallbackBeforeReturningAndRecordsItsPath) {
    WriteResource("Data/Config/Local_Config.bytes", "abc=");
    AssetLoader loader;
    std::optional<std::string> text;

    loader.LoadTextAsset(
        "Data/Config/Local_Config", [&text](const Engine::TextAsset* asset) { text = asset->text; },
        true);

    EXPECT_EQ("abc=", text);
    EXPECT_EQ(std::vector<std::string>{"Data/Config/Local_Config"}, loader.LoadedPaths());
    loader.Dispose();
    EXPECT_TRUE(loader.LoadedPaths().empty());
}

TEST_F(AssetLoaderTest, MissingAssetIsLoggedAndTheCallbackGetsNull) {
    AssetLoader loader;
    int calls = 0;

    loader.LoadTextAsset(
        "Data/Config/Absent",
        [&calls](const Engine::TextAsset* asset) {
            ++calls;
            EXPECT_EQ(nullptr, asset);
        },
        true);

    EXPECT_EQ(1, calls);
    EXPECT_TRUE(loader.LoadedPaths().empty());
    EXPECT_EQ(std::vector<std::string>{"[ResourcesLoader]Load Asset Is Null:Data/Config/Absent"},
              Log().Texts(Engine::LogType::Error));
}

}  // namespace
}  // namespace BrixelTest
