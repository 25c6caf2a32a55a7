/*
 * Tests the profiling and resolution helpers against the engine's clock, profiler and debug GUI.
 * Time passes through Step, which moves the clock and runs frames, so waits of many seconds finish
 * at once. GUI tests press a button by its label, step a frame, and then read the panel's fields
 * and text. The last test follows one profiler recording from countdown to removal of its
 * component.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/gui/DebugGui.h"
#include "engine/profiling/Profiler.h"
#include "engine/profiling/ScalableBufferManager.h"
#include "engine/scene/SceneObject.h"
#include "native/services/CameraDynamicResolution.h"
#include "native/services/ProfilerDostorerRecorder.h"
#include "native/services/ProfilerOfflineDostorer.h"
#include "native/services/ProfilerSampler.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DebugGui;
using Engine::Profiler;
using Engine::ScalableBufferManager;
using QuorelCore::CameraDynamicResolution;
using QuorelCore::ProfilerDostorerRecorder;
using QuorelCore::ProfilerOfflineDostorer;
using QuorelCore::ProfilerSampler;

class DebugToolsTest : public BrixelTest::EngineFixture {
  protected:
    // The clock moves before each frame, so the frame that runs sees these seconds as its own
    // duration.
    void Step(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            Clock().Advance(seconds);
            Runtime().RunFrame();
        }
    }
};

TEST_F(DebugToolsTest, AtuoEndsItsMarkerAlsoWhenTheActionThrows) {
    ProfilerSampler::Atuo("work", [] { EXPECT_EQ(Profiler::OpenMarkers(), 1); });
    EXPECT_EQ(Profiler::OpenMarkers(), 0);
    // The exception must reach the caller, and the marker must be closed on the way out. A marker
    // left open would upset the nesting of those that follow.
    EXPECT_THROW(ProfilerSampler::Atuo("bad", [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(Profiler::OpenMarkers(), 0);
    ASSERT_EQ(Profiler::Markers().size(), 2u);
    EXPECT_EQ(Profiler::Markers()[1].name, "bad");
    EXPECT_TRUE(Profiler::Markers()[1].ended);
}

TEST_F(DebugToolsTest, CustomSamplersOnlyWhileInUse) {
    auto sampler = ProfilerSampler::GetCustom("net");
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(sampler->Name(), "net");
    EXPECT_NE(ProfilerSampler::BeginCustom("net", nullptr), nullptr);
    // The switch is static, so it is turned on again below for the tests that run later. While it
    // is off, callers get null and have to cope with it.
    ProfilerSampler::IsUseProfilerSampler = false;
    EXPECT_EQ(ProfilerSampler::GetCustom("net"), nullptr);
    EXPECT_EQ(ProfilerSampler::BeginCustom("net", nullptr), nullptr);
    ProfilerSampler::IsUseProfilerSampler = true;
}

#ifndef NDEBUG
// Compiled only without NDEBUG, so a release build makes no statement about these calls.
TEST_F(DebugToolsTest, SampleMarkersTakeEffectInADebugBuild) {
    ProfilerSampler::BeginSample("frame");
    EXPECT_EQ(Profiler::OpenMarkers(), 1);
    ProfilerSampler::EndSample();
    EXPECT_EQ(Profiler::OpenMarkers(), 0);
    auto sampler = ProfilerSampler::GetCustom("c");
    sampler->Begin();
    ProfilerSampler::EndCustom(sampler);
    EXPECT_EQ(Profiler::OpenMarkers(), 0);
    // Null must be accepted, since that is what GetCustom returns while sampling is off.
    ProfilerSampler::EndCustom(nullptr);
}
#endif

TEST_F(DebugToolsTest, ResolutionButtonsStepTheScalesWithinTheirBoundsAndResizeTheBuffers) {
    Engine::Application::SetCurrentResolution({1080, 1920, 60});
    auto* panel = Engine::SceneObject::Create("res")->AddComponent<CameraDynamicResolution>();
    Step(2, 0.02);
    // rfind with position 0 tests whether the text starts with this prefix. The timings after
    // "GPU: " vary and are left out.
    EXPECT_EQ(panel->textInfo.rfind(
                  "Scale: 1.000x1.000\nResolution: 1080x1920\nScaleFactor: 1.000x1.000\nGPU: ", 0),
              0u)
        << panel->textInfo;
    DebugGui::Press("<size=100>++</size>");
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(panel->m_widthScale, 1) << "not above the maximum";
    EXPECT_FLOAT_EQ(ScalableBufferManager::WidthScaleFactor(), 1);
    // Twelve presses are more than the way down needs, so the last ones run against the lower
    // bound of 0.1.
    for (int i = 0; i < 12; ++i) {
        DebugGui::Press("<size=100>--</size>");
        Step(1, 0.02);
    }
    EXPECT_FLOAT_EQ(panel->m_widthScale, 0.1f) << "not below the minimum";
    EXPECT_FLOAT_EQ(panel->m_heightScale, 0.1f);
    EXPECT_FLOAT_EQ(ScalableBufferManager::WidthScaleFactor(), 0.1f);
    // One more frame lets the text catch up with the scale: 1080 and 1920 times 0.1 give 108 and
    // 192.
    Step(1, 0.02);
    EXPECT_NE(panel->textInfo.find("Resolution: 108x192\nScaleFactor: 0.100x0.100\n"),
              std::string::npos)
        << panel->textInfo;
    EXPECT_TRUE(DebugGui::HasText("<size=100>" + panel->textInfo + "</size>"));
}

TEST_F(DebugToolsTest, FrameTimesAreReadFromTheThirdFrameOn) {
    auto* panel = Engine::SceneObject::Create("res")->AddComponent<CameraDynamicResolution>();
    Step(2, 0.025);
    EXPECT_EQ(panel->m_frameCount, 2u);
    EXPECT_EQ(panel->m_cpuFrameTime, 0);
    // The third frame lasts 30 ms and the earlier ones 25 ms, so the value shows which frame was
    // read.
    Step(1, 0.030);
    EXPECT_NEAR(panel->m_cpuFrameTime, 30, 1e-3);
    EXPECT_NE(panel->textInfo.find("GPU: 0.000 CPU: 30.000"), std::string::npos) << panel->textInfo;
}

TEST_F(DebugToolsTest, ProfilerRecordingCountsDownRecordsAndRemovesItself) {
    ProfilerOfflineDostorer::BeginRecord();
    // A second request during a recording must not add another recorder, hence the count of one
    // below.
    ProfilerOfflineDostorer::BeginRecord();
    Engine::SceneObject* host = Engine::SceneObject::Find("[ProfilerOfflineDostorer]");
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->IsDontDestroyOnLoad());
    EXPECT_EQ(host->GetComponents<ProfilerDostorerRecorder>().size(), 1u);
    auto* recorder = host->GetComponent<ProfilerDostorerRecorder>();
    Step(2, 0.01);
    EXPECT_EQ(recorder->m_DebugInfo, "<color=blue>5s后开始保存Profiler日志</color>");
    EXPECT_TRUE(DebugGui::HasText("<size=50><color=blue>5s后开始保存Profiler日志</color></size>"));
    // Each one-second wait may end up to a frame late; the checks sit between the phases.
    Step(75, 0.1);  // 7.5 s: recording
    EXPECT_TRUE(recorder->m_DebugInfo.starts_with("<color=red>")) << recorder->m_DebugInfo;
    EXPECT_TRUE(recorder->m_DebugInfo.ends_with("s后结束保存Profiler日志</color>"));
    EXPECT_TRUE(Profiler::Enabled());
    EXPECT_TRUE(Profiler::EnableBinaryLog());
    const std::string file = Profiler::LogFile().string();
    // The stamp runs from year to second. Its hour part accepts 00 to 12, so a 15 in that place
    // would not match.
    const std::regex name(
        ".*/Profiler/ProfilerDostorer_20[0-9]{2}[01][0-9][0-3][0-9](0[0-9]|1[0-2])"
        "[0-5][0-9][0-5][0-9]\\.log");
    EXPECT_TRUE(std::regex_match(file, name)) << file;
    EXPECT_EQ(file.rfind(Engine::Application::PersistentDataPath().string(), 0), 0u);
    // With the 0.02 s from the start, the clock is now near 12.5 s. The binary log must have
    // ended, while the profiler itself is left running.
    Step(50, 0.1);  // 12.5 s: showing where it went
    EXPECT_FALSE(Profiler::EnableBinaryLog());
    EXPECT_TRUE(Profiler::Enabled()) << "the profiler stays on";
    EXPECT_EQ(recorder->m_DebugInfo, "保存完毕:" + file);
    // The path stays on screen for a while: at about 19 s the recorder is still there, and by 22.5
    // s it is gone.
    Step(65, 0.1);  // 19 s
    EXPECT_NE(host->GetComponent<ProfilerDostorerRecorder>(), nullptr);
    Step(35, 0.1);  // 22.5 s
    EXPECT_EQ(host->GetComponent<ProfilerDostorerRecorder>(), nullptr);
    // The recorder removed itself but not its host object, so a new recording attaches to the same
    // host.
    ProfilerOfflineDostorer::BeginRecord();
    EXPECT_NE(host->GetComponent<ProfilerDostorerRecorder>(), nullptr) << "a new recording";
}

}  // namespace
