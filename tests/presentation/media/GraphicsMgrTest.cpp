/*
 * Checks that the graphics manager keeps the permanent shaders, fonts and materials that the
 * resource manager has loaded, each under its path and kind. The assets go into the ResMgr cache
 * and are listed as permanent before InitPermanentGraphics runs, since that call gathers them.
 */
#include "presentation/media/GraphicsMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "presentation/resources/ResMgr.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::GraphicsMgr;
using QuorelCore::ResMgr;
using QuorelCore::UAssetType;

class GraphicsMgrTest : public BrixelTest::EngineFixture {};

TEST_F(GraphicsMgrTest, KeepsEachPermanentGraphicUnderItsPathAndKindOnly) {
    auto shader = std::make_shared<Engine::Shader>();
    shader->name = "Sprite";
    auto font = std::make_shared<Engine::Font>();
    font->name = "ARIALBD";
    auto material = std::make_shared<Engine::Material>();
    ResMgr* res = ResMgr::Instance();
    res->AddCache("Shader/Sprite", shader);
    res->AddCache("DynamicFont/ARIALBD", font);
    res->AddCache("Material/Glow", material);
    res->SetPermanentAssets({{"Shader/Sprite", UAssetType::Shader},
                             {"DynamicFont/ARIALBD", UAssetType::Font},
                             {"Material/Glow", UAssetType::Material},
                             {"Shader/NeverLoaded", UAssetType::Shader}});

    GraphicsMgr::Instance()->InitPermanentGraphics();

    // Shared pointers compare by address, so these lines demand the very object from the cache,
    // not an equal copy.
    EXPECT_EQ(shader, GraphicsMgr::Instance()->GetShader("Shader/Sprite"));
    EXPECT_EQ(font, GraphicsMgr::Instance()->GetFont("DynamicFont/ARIALBD"));
    EXPECT_EQ(material, GraphicsMgr::Instance()->GetMaterial("Material/Glow"));
    // A font path asked as a shader, or a listed path that never loaded, is not kept.
    EXPECT_EQ(nullptr, GraphicsMgr::Instance()->GetShader("DynamicFont/ARIALBD"));
    EXPECT_EQ(nullptr, GraphicsMgr::Instance()->GetShader("Shader/NeverLoaded"));
    // A listed path that never loaded is reported in the log by its path, and the other entries
    // are still kept.
    EXPECT_TRUE(Log().HasContaining("Shader/NeverLoaded"));
}

}  // namespace
