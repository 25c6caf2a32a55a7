/*
 * Checks the money tools for chance, texts and fonts. The random generator is seeded before
 * drawing so results repeat, and the shared money font is set through MmFontTools and then picked
 * up by MmLanguageTools when it writes a rich text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "canvas/RichText.h"
#include "engine/app/Random.h"
#include "money/tools/MmFontTools.h"
#include "money/tools/MmLanguageTools.h"
#include "money/utils/MmUtils.h"
#include "support/EngineFixture.h"

namespace {

using MM::Utils::MmUtils;

// At 0 percent or less and at 100 or more the answer is fixed. The number drawn afterwards must
// equal the first one after the same seed, which shows that no draw was used up.
TEST(MmUtilsTest, TheCertainProbabilitiesDecideWithoutADraw) {
    Engine::Random::InitState(42);
    const std::uint32_t first = Engine::Random::NextUInt();
    Engine::Random::InitState(42);
    for (float percent : {-5.0f, 0.0f}) {
        EXPECT_FALSE(MmUtils::IsHitProbability(percent));
    }
    for (float percent : {100.0f, 250.0f}) {
        EXPECT_TRUE(MmUtils::IsHitProbability(percent));
    }
    EXPECT_EQ(Engine::Random::NextUInt(), first);
}

TEST(MmUtilsTest, AnInBetweenPercentHitsAboutThatOften) {
    Engine::Random::InitState(7);
    int hits = 0;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        hits += MmUtils::IsHitProbability(30.0f) ? 1 : 0;
    }
    // 30 percent of 20000 draws is 6000 hits; the tolerance accepts 5600 to 6400.
    EXPECT_NEAR(hits / static_cast<double>(Draws), 0.30, 0.02);
}

class MmLanguageToolsTest : public BrixelTest::EngineFixture {
  protected:
    // The font is static and would otherwise carry over into later tests.
    ~MmLanguageToolsTest() override { Mm::Scripts::MmFontTools::MmTMPFont.reset(); }
};

TEST_F(MmLanguageToolsTest, TextsShowTheirKeyAndRichTextsTakeTheMoneyFontOnceOneIsGiven) {
    using Mm::Scripts::MmFontTools;
    using Mm::Scripts::MmLanguageTools;
    Engine::SceneObject* object = Engine::SceneObject::Create("Label");
    auto* rich = object->AddComponent<Canvas::RichText>();
    MmLanguageTools::Translate(*rich, "Collect");
    EXPECT_EQ(rich->text, "Collect");
    EXPECT_EQ(rich->font, nullptr);

    auto font = std::make_shared<const Engine::Font>(Engine::Font{"TranslateSDF", {}});
    MmFontTools::InitMmFont(font);
    MmFontTools::InitMmFont(nullptr);  // keeps the one stored
    EXPECT_EQ(&MmLanguageTools::SetText(*rich, "Redeem"), rich);
    EXPECT_EQ(rich->text, "Redeem");
    EXPECT_EQ(rich->font, font);
    EXPECT_EQ(MmLanguageTools::Get("Tips"), "Tips");
}

}  // namespace
