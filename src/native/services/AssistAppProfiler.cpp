/*
 * Draws one line of frame rate and memory figures, and turns it red once an error has been logged.
 * The log listener only sets the shared errorSeen_ flag; Update applies the colour and refreshes
 * the text at intervals, and OnGUI draws what is stored.
 */
#include "native/services/AssistAppProfiler.h"

#include "engine/app/Application.h"
#include "engine/app/ThreadedLog.h"
#include "engine/gui/DebugGui.h"
#include "engine/profiling/FrameTimingManager.h"
#include "engine/profiling/Profiler.h"
#include "engine/time/Time.h"
#include "util/app/ScreenConst.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

constexpr Engine::Color kRed{1, 0, 0, 1};

}  // namespace

int AssistAppProfiler::fontSize() {
    // Computed on the first call and then kept, so later screen changes have no effect; a ratio of
    // 1.5 gives 30.
    static const int size = static_cast<int>(ScreenConst::HeightRatio() * 20);
    return size;
}

std::string AssistAppProfiler::GetSize(std::int64_t bytes) {
    // Integer division drops the fraction, so 1572864 bytes read "1M".
    return TextFormat::Of("{0}M", bytes / 1048576);
}

void AssistAppProfiler::Start() {
    guiStyle.fontSize = fontSize();
    guiStyle.textColor = textColor;
    // Returns after the style is set, because OnGUI draws the text whether or not debugging is
    // allowed.
    if (!allowDebugging) {
        return;
    }
    logListenerId_ = Engine::ThreadedLog::AddListener(
        [seen = errorSeen_](Engine::LogType type, const std::string&, const std::string&) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) {
                seen->store(true);
            }
        });
}

void AssistAppProfiler::Update() {
    // Nothing here clears the flag, so the text stays red.
    if (errorSeen_->load()) {
        textColor = kRed;
        guiStyle.textColor = kRed;
    }
    deltaTime += Engine::Time::DeltaTime();
    // Formatting waits until updateTime has built up, sparing the work and keeping the figures
    // readable.
    if (deltaTime >= updateTime) {
        RebuildText();
        deltaTime = 0;
    }
}

void AssistAppProfiler::RebuildText() {
    const float smooth = Engine::FrameTimingManager::SmoothDeltaTime();
    const double fps = smooth > 0 ? 1.0 / smooth : 0.0;
    textInfo = TextFormat::Of("FPS:{0:F0} 总内存{1}-占用{2} 堆内存{3}-占用{4}", fps,
                              GetSize(Engine::Profiler::TotalReservedMemory()),
                              GetSize(Engine::Profiler::TotalAllocatedMemory()),
                              GetSize(Engine::Profiler::HeapSize()),
                              GetSize(Engine::Profiler::UsedHeapSize()));
}

void AssistAppProfiler::OnGUI() {
    const auto width = static_cast<float>(Engine::Application::ScreenWidth());
    const auto height = static_cast<float>(Engine::Application::ScreenHeight());
    // textPos.y counts upwards from the bottom edge: 100 on a screen 1080 high puts the label at
    // 980.
    Engine::DebugGui::Label({textPos.x, height - textPos.y, width, 100}, textInfo,
                            guiStyle.textColor, guiStyle.fontSize);
}

void AssistAppProfiler::OnDestroy() {
    Engine::ThreadedLog::RemoveListener(logListenerId_);
    logListenerId_ = 0;
}

}  // namespace QuorelCore
