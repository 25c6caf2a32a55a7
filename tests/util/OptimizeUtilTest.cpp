/*
 * Checks that names map to repeatable integer ids and hashes, and that PlayAnim hands such a hash
 * on to an Animator. The id and hash tests need no engine fixture; the last test uses it to create
 * the Animator.
 */
#include "util/reflect/OptimizeUtil.h"

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::OptimizeUtil;

TEST(OptimizeUtilTest, ShaderPropertyIdsAreStablePerNameAndDistinctAcrossNames) {
    const int32_t color = OptimizeUtil::GetShaderPropertyId("_Color");
    EXPECT_EQ(OptimizeUtil::GetShaderPropertyId("_Color"), color);
    EXPECT_NE(OptimizeUtil::GetShaderPropertyId("_MainTex"), color);
    EXPECT_NE(OptimizeUtil::GetShaderPropertyId("_color"), color);
}

TEST(OptimizeUtilTest, AnimationNameHashesAreStableAcrossRuns) {
    // Equality within one run says nothing about the next one; the fixed numbers below pin that
    // down.
    EXPECT_EQ(OptimizeUtil::GetAnimNameHash("Idle"), OptimizeUtil::GetAnimNameHash("Idle"));
    EXPECT_NE(OptimizeUtil::GetAnimNameHash("Idle"), OptimizeUtil::GetAnimNameHash("idle"));
    // 32-bit FNV-1a of the empty text and of "a".
    EXPECT_EQ(OptimizeUtil::GetAnimNameHash(""), static_cast<int32_t>(2166136261u));
    // One step from the empty hash: 0x811C9DC5 ^ 0x61 is 0x811C9DA4, which times 16777619 modulo
    // 2^32 gives 0xE40C292C, negative as int32_t.
    EXPECT_EQ(OptimizeUtil::GetAnimNameHash("a"), static_cast<int32_t>(0xE40C292Cu));
}

class OptimizeUtilEngineTest : public BrixelTest::EngineFixture {};

TEST_F(OptimizeUtilEngineTest, PlayAnimPlaysTheHashedStateOnTheAnimator) {
    auto* animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
    OptimizeUtil::PlayAnim(animator, OptimizeUtil::GetAnimNameHash("Run"));
    EXPECT_EQ(animator->CurrentStateHash(), Engine::Animator::StringToHash("Run"));
    EXPECT_EQ(animator->PlayCount(), 1);
}

}  // namespace
