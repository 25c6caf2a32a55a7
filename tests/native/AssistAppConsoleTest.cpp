/*
 * Exercises the on-screen log console through a headless DebugGui: log entries are written, frames
 * are run, and the drawn calls or the console's store are inspected. A press takes effect in a
 * frame that follows it, and the changed layout is read after a further frame, which is why tests
 * alternate Press and RunFrames. The store is filled from whichever thread logs, so it is read
 * under its lock whenever its entries are examined.
 */
#include "native/services/AssistAppConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/app/ThreadedLog.h"
#include "engine/gui/DebugGui.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DebugGui;
using Engine::LogType;
using QuorelCore::AssistAppConsole;

constexpr Engine::Color kGreen{0, 1, 0, 1};
constexpr Engine::Color kRed{1, 0, 0, 1};

class AssistAppConsoleTest : public BrixelTest::EngineFixture {
  protected:
    AssistAppConsoleTest() {
        console_ = Engine::SceneObject::Create("AssistConsole")->AddComponent<AssistAppConsole>();
        // Frames run here so that the console is started and has drawn once before a test body
        // begins; FpsButtonColor() reads the last drawn frame and would otherwise find no button.
        RunFrames(2);
    }

    void Press(const std::string& text) {
        DebugGui::Press(text);
        RunFrames(1);
    }
    // The button is found by its current text, so the label is asked for at the moment of
    // pressing. The same press opens a closed window and closes an open one.
    void Expand() { Press(AssistAppConsole::GetFPSInfo()); }
    std::size_t Entries() const {
        // Log entries may be appended from other threads, so the size is read while holding the
        // store's lock.
        std::lock_guard guard(console_->Store().lock);
        return console_->Store()._logInformations.size();
    }
    Engine::Color FpsButtonColor() const {
        for (const DebugGui::Call& call : DebugGui::LastFrame()) {
            if (call.kind == DebugGui::Call::Kind::Button && call.text.starts_with("FPS:")) {
                return call.color;
            }
        }
        // ADD_FAILURE marks the test as failed without stopping it, so a default colour is
        // returned to let the caller carry on.
        ADD_FAILURE() << "no FPS button";
        return {};
    }

    AssistAppConsole* console_ = nullptr;
};

TEST_F(AssistAppConsoleTest, CapturesEveryTypeButLogWithItsNameTimeAndTrace) {
    struct Case {
        LogType type;
        const char* name;
    };
    // Stored names differ from the enum's: Assert is kept as "Fatal", and Exception shares "Error"
    // with Error.
    const Case cases[] = {{LogType::Assert, "Fatal"},
                          {LogType::Warning, "Warning"},
                          {LogType::Error, "Error"},
                          {LogType::Exception, "Error"}};
    Engine::ThreadedLog::Write(LogType::Log, "plain", "");
    for (const Case& c : cases) {
        Engine::ThreadedLog::Write(c.type, std::string("msg ") + c.name, "trace of it");
    }
    std::lock_guard guard(console_->Store().lock);
    const auto& entries = console_->Store()._logInformations;
    ASSERT_EQ(entries.size(), 4u) << "type Log is never captured";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].type, cases[i].name);
        EXPECT_EQ(entries[i].message, std::string("msg ") + cases[i].name);
        EXPECT_EQ(entries[i].stackTrace, "trace of it");
        // The time has eight characters with colons at indexes 2 and 5, the shape of 12:34:56.
        ASSERT_EQ(entries[i].time.size(), 8u);
        EXPECT_EQ(entries[i].time[2], ':');
        EXPECT_EQ(entries[i].time[5], ':');
    }
    EXPECT_EQ(console_->Store()._fatalLogCount, 1);
    EXPECT_EQ(console_->Store()._warningLogCount, 1);
    // Error and Exception feed the same counter, so four captured entries give counts of 1, 1 and
    // 2.
    EXPECT_EQ(console_->Store()._errorLogCount, 2);
    EXPECT_EQ(console_->Store()._infoLogCount, 0);
}

TEST_F(AssistAppConsoleTest, FpsColourTurnsYellowOnWarningsRedOnErrorsAndClearResetsIt) {
    EXPECT_EQ(FpsButtonColor(), kGreen);
    Engine::LogConsole::Write(LogType::Warning, "careful");
    RunFrames(1);
    // Yellow is checked as neither green nor red, which leaves its exact shade free to change.
    EXPECT_NE(FpsButtonColor(), kGreen);
    EXPECT_NE(FpsButtonColor(), kRed);
    Engine::LogConsole::Write(LogType::Error, "broken");
    // A warning arriving after the error must not pull the button back from red, so the order of
    // these two writes matters.
    Engine::LogConsole::Write(LogType::Warning, "careful again");
    RunFrames(1);
    EXPECT_EQ(FpsButtonColor(), kRed) << "red wins over yellow";
    Expand();
    Press("Clear");
    RunFrames(1);
    EXPECT_EQ(Entries(), 0u);
    EXPECT_EQ(console_->Store()._errorLogCount, 0);
    // -1 means that no row is selected; Clear must reset it because the entry it pointed at is
    // gone.
    EXPECT_EQ(console_->_currentLogIndex, -1);
    EXPECT_EQ(FpsButtonColor(), kGreen);
}

TEST_F(AssistAppConsoleTest, FpsButtonExpandsAndCollapsesTheWindow) {
    const DebugGui::Call* window = DebugGui::Find("Console");
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->rect.width, 80);
    EXPECT_FALSE(DebugGui::HasText("Memory"));
    Expand();
    RunFrames(1);
    EXPECT_TRUE(console_->_expansion);
    // The window is looked up again after each redraw, since the earlier call describes the
    // collapsed frame.
    EXPECT_FLOAT_EQ(DebugGui::Find("Console")->rect.width, 600);
    EXPECT_FLOAT_EQ(DebugGui::Find("Console")->rect.height, 360);
    for (const char* page : {"Log", "Memory", "System", "Screen", "Quality", "Environment"}) {
        EXPECT_TRUE(DebugGui::HasText(page)) << page;
    }
    Expand();
    RunFrames(1);
    EXPECT_FALSE(console_->_expansion);
    EXPECT_FLOAT_EQ(DebugGui::Find("Console")->rect.width, 80);
    EXPECT_FLOAT_EQ(DebugGui::Find("Console")->rect.height, 46);
}

TEST_F(AssistAppConsoleTest, LogPageShowsRowsByTheirTogglesAndTheSelectedEntrysTrace) {
    Engine::ThreadedLog::Write(LogType::Warning, "low fuel", "at tank");
    Engine::ThreadedLog::Write(LogType::Error, "engine out", "at engine\nat wing");
    Expand();
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("Warning [1]"));
    EXPECT_TRUE(DebugGui::HasText("Error [1]"));
    EXPECT_TRUE(DebugGui::HasText("Fatal [0]"));
    EXPECT_TRUE(DebugGui::HasTextContaining("[Warning] ["));
    EXPECT_TRUE(DebugGui::HasTextContaining("] low fuel"));
    // The toggle's label includes the count, so the text pressed must match the number of warnings
    // written so far.
    Press("Warning [1]");
    RunFrames(1);
    EXPECT_FALSE(DebugGui::HasTextContaining("low fuel")) << "hidden warnings leave the list";
    EXPECT_TRUE(DebugGui::HasTextContaining("] engine out"));

    // Select the error row by where it lies.
    const DebugGui::Call* row = nullptr;
    for (const DebugGui::Call& call : DebugGui::LastFrame()) {
        if (call.kind == DebugGui::Call::Kind::Toggle && call.text.ends_with("engine out")) {
            row = &call;
        }
    }
    ASSERT_NE(row, nullptr);
    // The row's text begins with a varying time, so it is pressed by position, 5 units inside its
    // corner. Its rectangle is used before another frame is drawn.
    DebugGui::PressAt({row->rect.x + 5, row->rect.y + 5});
    RunFrames(2);
    // The selection is an index into the stored entries, not into the visible rows: the error is
    // entry 1 although it is the only row still listed.
    EXPECT_EQ(console_->_currentLogIndex, 1);
    // The detail text is the message, an empty line made with "\r\n\r\n", then the trace with its
    // own line breaks untouched.
    EXPECT_TRUE(DebugGui::HasText("engine out\r\n\r\nat engine\nat wing"));
}

TEST_F(AssistAppConsoleTest, PagesShowTheirFactsAndButtonsAct) {
    Expand();
    Press("Memory");
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("Memory Information"));
    EXPECT_TRUE(DebugGui::HasText("卸载未使用的资源"));
    EXPECT_TRUE(DebugGui::HasText("使用GC垃圾回收"));

    Press("System");
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("System Information"));
    EXPECT_TRUE(DebugGui::HasTextContaining("Linux"));

    Engine::Application::SetScreenSize(720, 1280);
    Press("Screen");
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("屏幕窗口分辨率: 720x1280"));
    const bool fullScreen = Engine::Application::FullScreen();
    Press("全屏");
    EXPECT_NE(Engine::Application::FullScreen(), fullScreen);

    Press("Quality");
    RunFrames(1);
    // The two ends of the quality range carry a mark, highest for Ultra and lowest for level 0,
    // while the step below Ultra shows its plain name.
    EXPECT_TRUE(DebugGui::HasText("Ultra [最高]"));
    Press("降低一级图形质量");
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("Very High"));
    Engine::QualitySettings::SetQualityLevel(0);
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("Very Low [最低]"));

    Press("Environment");
    RunFrames(1);
    EXPECT_TRUE(DebugGui::HasText("Environment Information"));
    DebugGui::Press("退出程序");
    RunFrames(1);
    EXPECT_TRUE(Runtime().HasQuit());
}

TEST_F(AssistAppConsoleTest, ManyThreadsLoggingWhileDrawingLoseNoEntryOrCount) {
    Expand();
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([] {
            // Even values of i write warnings and odd ones errors, so each thread adds 100 of
            // each: 800 entries in total, 400 per counter.
            for (int i = 0; i < kEach; ++i) {
                Engine::ThreadedLog::Write(i % 2 == 0 ? LogType::Warning : LogType::Error, "w", "");
            }
        });
    }
    // Frames are drawn on this thread while the writers are running, so drawing and appending
    // compete for the store.
    for (int f = 0; f < 20; ++f) {
        RunFrames(1);
    }
    // Joining before counting ensures that every write has finished, so a shortfall means a lost
    // entry rather than a late one.
    for (std::thread& w : writers) {
        w.join();
    }
    EXPECT_EQ(Entries(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(console_->Store()._warningLogCount, kThreads * kEach / 2);
    EXPECT_EQ(console_->Store()._errorLogCount, kThreads * kEach / 2);
}

TEST_F(AssistAppConsoleTest, StopsCapturingOnceDestroyedAndDrawsNothingWithoutDebugging) {
    Engine::Object::DestroyImmediate(console_->GetSceneObject());
    Engine::LogConsole::Write(LogType::Error, "after");  // must not reach the gone console
    auto* silent = Engine::SceneObject::Create("quiet")->AddComponent<AssistAppConsole>();
    // The flag is cleared before the component's first frame, so the console neither draws a
    // window nor captures the error written later.
    silent->allowDebugging = false;
    RunFrames(2);
    Engine::LogConsole::Write(LogType::Error, "unheard");
    RunFrames(1);
    EXPECT_FALSE(DebugGui::HasText("Console"));
    std::lock_guard guard(silent->Store().lock);
    EXPECT_TRUE(silent->Store()._logInformations.empty());
}

}  // namespace
