/*
 * Covers the profiling helpers and the quality levels, which are all reached through static calls
 * and so share state across calls. Frame times come from a test clock that is advanced by hand
 * before each frame, so the expected values are exact up to rounding. The rest checks that
 * unmatched or out-of-range input is ignored or clamped.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "engine/profiling/CustomSampler.h"
#include "engine/profiling/FrameTimingManager.h"
#include "engine/profiling/Profiler.h"
#include "engine/profiling/ScalableBufferManager.h"
#include "engine/render/QualitySettings.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Profiler;

class ProfilingTest : public BrixelTest::EngineFixture {};

TEST_F(ProfilingTest, MarkersNestAndAnEndWithoutABeginIsIgnored) {
    // This end has nothing to close. It must not lower the count of open markers, or the count of
    // 1 below would be wrong.
    Profiler::EndSample();
    Profiler::BeginSample("outer");
    Profiler::BeginSample("inner");
    Profiler::EndSample();
    EXPECT_EQ(Profiler::OpenMarkers(), 1);
    const auto& markers = Profiler::Markers();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].name, "outer");
    // Markers are listed in the order they began and stay listed after they end, so the still open
    // outer one comes first.
    EXPECT_FALSE(markers[0].ended);
    EXPECT_EQ(markers[1].depth, 1);
    EXPECT_TRUE(markers[1].ended);
}

TEST_F(ProfilingTest, CustomSamplerEndWithoutItsBeginLeavesOtherMarkersOpen) {
    auto sampler = Engine::CustomSampler::Create("custom");
    Profiler::BeginSample("foreign");
    // The sampler hasn't begun, so its End must not close the marker that someone else opened.
    sampler->End();
    EXPECT_EQ(Profiler::OpenMarkers(), 1);
    sampler->Begin();
    sampler->End();
    EXPECT_EQ(Profiler::OpenMarkers(), 1);
    EXPECT_EQ(Profiler::Markers().back().name, "custom");
    EXPECT_TRUE(Profiler::Markers().back().ended);
}

TEST_F(ProfilingTest, MemoryFiguresAreTheProcesssOwn) {
    EXPECT_GT(Profiler::TotalReservedMemory(), 1 << 20) << "a running process holds a megabyte";
    EXPECT_GE(Profiler::TotalUnusedReservedMemory(), 0);
    EXPECT_GE(Profiler::HeapSize(), 0);
    EXPECT_GE(Profiler::TotalAllocatedMemory(), 0);
}

TEST_F(ProfilingTest, LatestTimingsComeNewestFirstAndNoMoreThanCaptured) {
    std::array<Engine::FrameTiming, 3> out{};
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(3, out.data()), 0);
    Clock().Advance(0.010);
    Runtime().RunFrame();
    // Each frame is captured before the next one runs. The clock takes seconds and the timings are
    // in milliseconds, so 0.010 reads as 10.
    Engine::FrameTimingManager::CaptureFrameTimings();
    Clock().Advance(0.030);
    Runtime().RunFrame();
    Engine::FrameTimingManager::CaptureFrameTimings();
    ASSERT_EQ(Engine::FrameTimingManager::GetLatestTimings(3, out.data()), 2);
    EXPECT_NEAR(out[0].cpuFrameTime, 30, 1e-3);
    EXPECT_NEAR(out[1].cpuFrameTime, 10, 1e-3);
    // The result is the number of entries written: at most the number asked for, at most the
    // number captured, and 0 for a null target.
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(1, out.data()), 1);
    EXPECT_EQ(Engine::FrameTimingManager::GetLatestTimings(2, nullptr), 0);
}

TEST_F(ProfilingTest, SmoothedFrameTimeFollowsSlowlyAfterTheFirstFrame) {
    Clock().Advance(0.02);
    Runtime().RunFrame();
    // The first frame sets the smoothed value directly, with no blend from zero.
    EXPECT_NEAR(Engine::FrameTimingManager::SmoothDeltaTime(), 0.02, 1e-6);
    Clock().Advance(0.12);
    Runtime().RunFrame();
    // The value moves a fifth of the way to the new frame time: 0.02 + (0.12 - 0.02) / 5 = 0.04.
    EXPECT_NEAR(Engine::FrameTimingManager::SmoothDeltaTime(), 0.04, 1e-6);
}

TEST_F(ProfilingTest, BufferScalesAreClampedToTheirRange) {
    struct Case {
        float in;
        float out;
    };
    // Widths are held between 0.01 and 1. NaN fails every comparison and could slip through a
    // plain clamp, so it has its own case and gives 1. The height stays at 0.25 to show that the
    // two factors are independent.
    for (const Case c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{0.0f, 0.01f}, Case{-1.0f, 0.01f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
        Engine::ScalableBufferManager::ResizeBuffers(c.in, 0.25f);
        EXPECT_FLOAT_EQ(Engine::ScalableBufferManager::WidthScaleFactor(), c.out) << c.in;
        EXPECT_FLOAT_EQ(Engine::ScalableBufferManager::HeightScaleFactor(), 0.25f);
    }
}

TEST_F(ProfilingTest, QualityLevelStepsStayWithinTheNamedLevels) {
    using Engine::QualitySettings;
    const int last = static_cast<int>(QualitySettings::Names().size()) - 1;
    // The level starts at the highest one, and stepping past either end stays put without wrapping
    // round. The final step to 1 needs at least two named levels.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), last);
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), last);
    QualitySettings::SetQualityLevel(0);
    QualitySettings::DecreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
