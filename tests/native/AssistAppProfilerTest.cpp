/*
 * Steps a fake clock to check the profiler overlay: how byte counts are shortened, when its text
 * is rebuilt, where the label is drawn and when it turns red. Each step advances the clock and
 * then runs one frame, so elapsed time and frame count are exact.
 */
#include "native/services/AssistAppProfiler.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/gui/DebugGui.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::AssistAppProfiler;

constexpr Engine::Color kGreen{0, 1, 0, 1};
constexpr Engine::Color kRed{1, 0, 0, 1};

class AssistAppProfilerTest : public BrixelTest::EngineFixture {
  protected:
    AssistAppProfiler* Make() {
        return Engine::SceneObject::Create("AssistAppProfiler")->AddComponent<AssistAppProfiler>();
    }
    void Step(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the frame runs, so that frame already sees the new time.
            Clock().Advance(seconds);
            Runtime().RunFrame();
        }
    }
};

TEST_F(AssistAppProfilerTest, SizeIsWholeMegabytes) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Sizes are cut down, not rounded: 1048575 bytes is one short of a megabyte and gives "0M".
    // The last case needs the LL suffix because 4096 times 1048576 is 2^32, too large for a 32-bit
    // int.
    for (const Case c : {Case{0, "0M"}, Case{1048575, "0M"}, Case{1048576, "1M"},
                         Case{5 * 1048576 + 1048575, "5M"}, Case{4096LL * 1048576, "4096M"}}) {
        EXPECT_EQ(AssistAppProfiler::GetSize(c.bytes), c.text) << c.bytes;
    }
}

TEST_F(AssistAppProfilerTest, TextIsRebuiltOnceASecondWithFpsAndMemory) {
    AssistAppProfiler* profiler = Make();
    Step(30, 0.02);
    EXPECT_EQ(profiler->textInfo, "") << "0.58 s in, nothing refreshed yet";
    // The first frame adds no time, so 52 steps of 0.02 s come to 1.02 s, just past the refresh.
    // One frame per 0.02 s reads as FPS:50, and deltaTime has dropped back near zero.
    Step(22, 0.02);
    const std::regex text("FPS:50 总内存[0-9]+M-占用[0-9]+M 堆内存[0-9]+M-占用[0-9]+M");
    EXPECT_TRUE(std::regex_match(profiler->textInfo, text)) << profiler->textInfo;
    EXPECT_LT(profiler->deltaTime, 0.05f);
}

TEST_F(AssistAppProfilerTest, LabelSitsNearTheBottomLeftInItsFontSizeAndColour) {
    Engine::Application::SetScreenSize(720, 1280);
    AssistAppProfiler* profiler = Make();
    // 60 steps pass the one-second refresh, so the text used to find the label is no longer empty.
    Step(60, 0.02);
    const Engine::DebugGui::Call* label = Engine::DebugGui::Find(profiler->textInfo);
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->rect.x, 50);
    EXPECT_FLOAT_EQ(label->rect.y, 1280 - (10 + AssistAppProfiler::fontSize()));
    EXPECT_FLOAT_EQ(label->rect.width, 720);
    EXPECT_EQ(label->fontSize, AssistAppProfiler::fontSize());
    EXPECT_EQ(label->color, kGreen);
}

TEST_F(AssistAppProfilerTest, AnErrorFromAnyThreadTurnsTheTextRedForGood) {
    AssistAppProfiler* profiler = Make();
    Step(2, 0.02);
    Engine::LogConsole::Write(Engine::LogType::Warning, "only a warning");
    Step(1, 0.02);
    EXPECT_EQ(profiler->textColor, kGreen);
    // Joining here guarantees the exception has been written before the next frame reads the
    // colour.
    std::thread([] { Engine::LogConsole::Write(Engine::LogType::Exception, "boom"); }).join();
    Step(1, 0.02);
    EXPECT_EQ(profiler->textColor, kRed);
    // Two more seconds bring further text refreshes, and none of them may restore green.
    Step(100, 0.02);
    EXPECT_EQ(profiler->textColor, kRed);
    EXPECT_EQ(Engine::DebugGui::Find(profiler->textInfo)->color, kRed);
}

}  // namespace
