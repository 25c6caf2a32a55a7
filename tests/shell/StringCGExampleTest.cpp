/*
 * Checks a component that builds a text from a random float and a random integer in several ways
 * each frame and logs every result. The test foretells the numbers by seeding the engine's
 * generator, drawing once itself and seeding again, so its draws must keep the component's order:
 * the float first, then the integer.
 */
#include "shell/StringCGExample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app/Random.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "util/text/TextFormat.h"

namespace {

using ProjectApp::StringCGExample;
using QuorelCore::TextFormat;

class StringCGExampleTest : public BrixelTest::EngineFixture {};

TEST_F(StringCGExampleTest, EachFrameBuildsTheSameTextFiveWaysAndLogsThem) {
    // The numbers the component will draw, from the same seed.
    Engine::Random::InitState(11);
    const float value = Engine::Random::Range(0.0f, 1000.0f);
    const int32_t count = Engine::Random::Range(0, 1000);
    Engine::Random::InitState(11);

    auto* example = Engine::SceneObject::Create("StringCG")->AddComponent<StringCGExample>();
    RunFrames(1);

    const std::string expected =
        "value " + TextFormat::FloatText(value) + " count " + TextFormat::Of("{0}", count);
    // Only the first four ways share the plain float text; the fifth formats with three decimals
    // and is compared on its own below.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected, example->Texts()[i]) << StringCGExample::MethodNames[i];
    }
    EXPECT_EQ(TextFormat::Of("value {0:F3} count {1}", value, count), example->Texts()[4]);
    for (std::size_t i = 0; i < StringCGExample::MethodCount; ++i) {
        EXPECT_TRUE(Log().Has(std::string("[StringCGExample] ") + StringCGExample::MethodNames[i] +
                              ": " + example->Texts()[i]));
    }

    const std::string first = example->Texts()[0];
    RunFrames(1);
    // Nothing reseeds the generator before the second frame, so it draws new numbers and the text
    // has to change.
    EXPECT_NE(first, example->Texts()[0]);
    EXPECT_EQ(example->Texts()[0], example->Texts()[3]);
    // One line for each method in each of the two frames; a stray line from elsewhere would fail
    // this as well.
    EXPECT_EQ(2 * StringCGExample::MethodCount, Log().Texts().size());
}

}  // namespace
