#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/LogConsole.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/MathTypes.h"

namespace QuorelCore {

// A developer overlay: a draggable "Console" window with the warnings and errors logged since it
// started and pages of memory, system, screen, quality and environment facts. Entries arrive on
// the thread that logged; the list and its counts sit behind one lock, which the drawing on the
// main thread takes too.
class AssistAppConsole : public Engine::GuiBehaviour {
  public:
    enum class DebugType {
        Log = 0,
        Memory = 1,
        System = 2,
        Screen = 3,
        Quality = 4,
        Environment = 5
    };

    struct LogData {
        std::string time;
        std::string type;
        std::string message;
        std::string stackTrace;
    };

    // What the log capture holds; shared with the log listener, which may outlive the component
    // by a moment.
    struct LogStore {
        mutable std::mutex lock;
        std::vector<LogData> _logInformations;
        int _infoLogCount = 0;
        int _warningLogCount = 0;
        int _errorLogCount = 0;
        int _fatalLogCount = 0;
        Engine::Color _fpsColor{0, 1, 0, 1};

        void Capture(Engine::LogType type, const std::string& message,
                     const std::string& stackTrace);
        void Clear();
    };

    bool allowDebugging = true;
    DebugType _debugType = DebugType::Log;
    int _currentLogIndex = -1;
    bool _showInfoLog = false;
    bool _showWarningLog = true;
    bool _showErrorLog = true;
    bool _showFatalLog = true;
    Engine::Vector2 _scrollLogView;
    Engine::Vector2 _scrollCurrentLogView;
    Engine::Vector2 _scrollSystemView;
    bool _expansion = false;
    Engine::PixelRect _windowRect{0, 0, 80, 46};

    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

    // "FPS:" + frames per second from the smoothed frame time, no decimals.
    static std::string GetFPSInfo();
    const LogStore& Store() const { return *store_; }

  private:
    void DrawWindow();
    void DrawCollapsed();
    void DrawExpanded();
    void DrawPageButtons(Engine::Color fpsColor);
    void DrawLogPage();
    void DrawLogList();
    void DrawCurrentLog();
    void DrawMemoryPage();
    void DrawSystemPage();
    void DrawScreenPage();
    void DrawQualityPage();
    void DrawEnvironmentPage();
    void Title(std::string_view title);
    // A line of a page, below the previous one.
    void Line(std::string_view text);
    bool IsShown(const LogData& entry) const;
    Engine::Color FpsColor() const;

    std::shared_ptr<LogStore> store_ = std::make_shared<LogStore>();
    int logListenerId_ = 0;
    // Reused texts of the per-frame drawing.
    std::string row_;
    std::vector<std::string> systemLines_;
    float lineY_ = 0;
};

}  // namespace QuorelCore
