/*
 * Checks how an asset path is mapped to its bundle name: the top folder selects a pack rule, and
 * the rule decides how much of the rest goes into the name. Init() runs ahead of the lookups, and
 * a path without a bundle yields an empty optional.
 */
#include "presentation/resources/ABPakUtil.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "presentation/resources/ABPakConst.h"

namespace {

using QuorelCore::ABPakUtil;

TEST(ABPakUtilTest, EachTopFolderPacksByItsRule) {
    QuorelCore::ABPakConst::Init();
    // Prefab and Atlas keep two folders and drop what follows, so Atlas/Common/Icons/Coin lands in
    // Atlas/Common.bytes. Folder names are case-sensitive: "prefab" finds no rule.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Prefab/Common/Btn", "Prefab/Common.bytes"},
        {"Atlas/Common/Icons/Coin", "Atlas/Common.bytes"},
        {"Audio/click", "Audio/click.bytes"},
        {"Texture/Bg/main", "Texture/Bg/main.bytes"},
        {"Effect/Fire/spark", "Effect/Fire/spark.bytes"},
        {"Shader/X", "shared/staticshared.bytes"},
        {"Material/Glow", "shared/staticshared.bytes"},
        {"StaticFont/Num", "shared/staticshared.bytes"},
        {"EffectLib/Trail", "shared/effectlibshared.bytes"},
        {"DynamicFont/Arial", "DynamicFont/DynamicFont.bytes"},
        // A Multi_Group path needs two "/"; an unknown top folder has no bundle.
        {"Prefab/Btn", std::nullopt},
        {"Unknown/Btn", std::nullopt},
        {"prefab/Common/Btn", std::nullopt},
        {"NoFolder", std::nullopt},
    };
    for (const auto& [path, pak] : cases) {
        EXPECT_EQ(pak, ABPakUtil::GetABPak(path)) << path;
    }
    // The result keeps its "/"; a path without one gives an empty string.
    EXPECT_EQ("Prefab/", ABPakUtil::GetAssetConstPath("Prefab/Common/Btn"));
    EXPECT_EQ("", ABPakUtil::GetAssetConstPath("Btn"));
    EXPECT_EQ(QuorelCore::ABBuildPakType::Alone_SecFolderPath,
              ABPakUtil::GetABBuildPakType("Skeleton/"));
}

}  // namespace
