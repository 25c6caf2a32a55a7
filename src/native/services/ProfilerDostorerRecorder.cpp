/*
 * Start launches the Record routine, which moves through countdown, recording and result while
 * OnGUI draws whatever text m_DebugInfo holds at that moment. The routine ends by destroying the
 * component.
 */
#include "native/services/ProfilerDostorerRecorder.h"

#include <ctime>

#include "engine/app/Application.h"
#include "engine/gui/DebugGui.h"
#include "engine/profiling/Profiler.h"
#include "engine/scene/Object.h"
#include "engine/time/Wait.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

std::string ProfilerDostorerRecorder::LogFilePath() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    // Fills 14 digits plus the closing zero, well inside the 32 bytes; 2:05:09 in the afternoon
    // ends in 020509.
    std::strftime(stamp, sizeof stamp, "%Y%m%d%I%M%S", &local);
    return Engine::Application::PersistentDataPath().string() + "/Profiler/ProfilerDostorer_" +
           stamp + ".log";
}

void ProfilerDostorerRecorder::Start() {
    StartRoutine(Record());
}

void ProfilerDostorerRecorder::OnGUI() {
    label_ = TextFormat::Of("<size=50>{0}</size>", m_DebugInfo);
    Engine::DebugGui::Label({10, 10, 1000, 100}, label_);
}

Engine::Routine ProfilerDostorerRecorder::Record() {
    for (int i = 5; i >= 1; --i) {
        m_DebugInfo = TextFormat::Of("<color=blue>{0}s后开始保存Profiler日志</color>", i);
        co_await Engine::Wait::Seconds{1};
    }
    // Taken once, since a later call would give a new time stamp; the closing message must name
    // the file really written.
    const std::string path = LogFilePath();
    Engine::Profiler::SetLogFile(path);
    Engine::Profiler::SetEnabled(true);
    Engine::Profiler::SetEnableBinaryLog(true);
    for (int i = 5; i >= 1; --i) {
        m_DebugInfo = TextFormat::Of("<color=red>{0}s后结束保存Profiler日志</color>", i);
        co_await Engine::Wait::Seconds{1};
    }
    Engine::Profiler::SetEnableBinaryLog(false);
    m_DebugInfo = TextFormat::Of("保存完毕:{0}", path);
    // Until the component is gone, BeginRecord still finds it and starts nothing new.
    co_await Engine::Wait::Seconds{10};
    Engine::Object::Destroy(this);
}

}  // namespace QuorelCore
