/*
 * Collects warnings and errors from whichever thread logs them and draws them, with several pages
 * of system facts, in an immediate-mode window. Start registers a listener that feeds the shared
 * LogStore; OnGUI then redraws the window from the current state each time it is called, and the
 * buttons change that state as they are drawn. Drawing runs from DrawWindow to the collapsed or
 * expanded form and on to one page. The store's mutex is not recursive, so code that holds it must
 * neither call a store method nor log a warning or error.
 */
#include "native/services/AssistAppConsole.h"

#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/ProductInfo.h"
#include "engine/app/SystemInfo.h"
#include "engine/app/ThreadedLog.h"
#include "engine/gui/DebugGui.h"
#include "engine/profiling/FrameTimingManager.h"
#include "engine/profiling/Profiler.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

namespace {

using Engine::Color;
using Engine::DebugGui;
using Engine::PixelRect;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr float kExpandedWidth = 600;
constexpr float kExpandedHeight = 360;
// The collapsed size equals the initial _windowRect in the class, because the window starts
// collapsed; change both together.
constexpr float kCollapsedWidth = 80;
constexpr float kCollapsedHeight = 46;
constexpr float kPad = 5;
constexpr float kRowHeight = 20;
constexpr float kPageTop = 55;
constexpr float kLogListTop = 80;
constexpr float kLogListHeight = 165;
// Gives 80 + 165 + 5 = 250, so the box of the selected entry ends at 350, inside the window height
// of 360.
constexpr float kCurrentLogTop = kLogListTop + kLogListHeight + 5;
constexpr float kCurrentLogHeight = 100;
// 600 less 5 on each side leaves 590, the width that the button row and the toggles divide among
// themselves.
constexpr float kContentWidth = kExpandedWidth - 2 * kPad;
constexpr double kMegabyte = 1048576;

std::string LocalTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r writes to the caller's own buffer; localtime shares a static one, which would be
    // a race here because Capture runs on any logging thread.
    localtime_r(&now, &local);
    // The format yields eight characters, such as 09:05:07, plus the terminator, so 16 bytes are
    // enough.
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// The returned texts double as keys: RowColor and IsShown compare against them, so a renamed text
// must change there too. Types without a case of their own, exceptions among them, count as
// "Error".
const char* TypeText(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Assert:
            return "Fatal";
        case Engine::LogType::Warning:
            return "Warning";
        default:
            return "Error";
    }
}

Color RowColor(const std::string& type) {
    if (type == "Fatal" || type == "Error") {
        return kRed;
    }
    return type == "Warning" ? kYellow : Color::White();
}

// Drops the fraction: 1572864 bytes are 1.5 and come out as 1.
std::int64_t Megabytes(std::int64_t bytes) {
    return static_cast<std::int64_t>(static_cast<double>(bytes) / kMegabyte);
}

// The order must match the DebugType values 0 to 5, since DrawPageButtons casts the index of the
// pressed button to that enum.
constexpr const char* kPageNames[] = {"Log",    "Memory",  "System",
                                      "Screen", "Quality", "Environment"};

}  // namespace

// --- capture (any thread)

void AssistAppConsole::LogStore::Capture(Engine::LogType type, const std::string& message,
                                         const std::string& stackTrace) {
    // Plain messages are dropped before any time text is made or the lock is taken, so they cost
    // next to nothing.
    if (type == Engine::LogType::Log) {
        return;
    }
    // The entry is built before locking, which keeps the copying of long stack traces out of the
    // time other threads must wait.
    LogData entry{LocalTimeText(), TypeText(type), message, stackTrace};
    std::lock_guard guard(lock);
    _logInformations.push_back(std::move(entry));
    if (type == Engine::LogType::Assert) {
        ++_fatalLogCount;
    } else if (type == Engine::LogType::Warning) {
        ++_warningLogCount;
    } else {
        ++_errorLogCount;
    }
    // Errors are tested first, so a warning that follows an error leaves the colour red. The
    // counts only grow until Clear, hence the colour cannot fall back by itself.
    if (_errorLogCount > 0) {
        _fpsColor = kRed;
    } else if (_warningLogCount > 0) {
        _fpsColor = kYellow;
    }
}

// List, counts and colour are reset under one lock, so the drawing never sees an empty list with
// old counts. Indexes into the list become stale, which is why the Clear button also resets
// _currentLogIndex.
void AssistAppConsole::LogStore::Clear() {
    std::lock_guard guard(lock);
    _logInformations.clear();
    _infoLogCount = 0;
    _warningLogCount = 0;
    _errorLogCount = 0;
    _fatalLogCount = 0;
    _fpsColor = kGreen;
}

// --- lifecycle

void AssistAppConsole::Start() {
    // allowDebugging has to be set before Start for entries to be collected; OnGUI reads it again
    // on each call to decide about drawing.
    if (!allowDebugging) {
        return;
    }
    // The listener captures its own shared_ptr and not this, so a message being logged while the
    // component is destroyed still writes to a living store.
    logListenerId_ = Engine::ThreadedLog::AddListener(
        [store = store_](Engine::LogType type, const std::string& text,
                         const std::string& stackTrace) {
            store->Capture(type, text, stackTrace);
        });
}

void AssistAppConsole::OnDestroy() {
    Engine::ThreadedLog::RemoveListener(logListenerId_);
    logListenerId_ = 0;
}

std::string AssistAppConsole::GetFPSInfo() {
    const float smooth = Engine::FrameTimingManager::SmoothDeltaTime();
    // A smoothed frame time of 0.02 s gives "FPS:50". Zero, as before any frame has been measured,
    // gives 0 instead of a division by zero.
    return TextFormat::Of("FPS:{0:F0}", smooth > 0 ? 1.0 / smooth : 0.0);
}

// Returns a copy made under the lock, since Capture may change the colour on another thread. Call
// it without holding the lock.
Color AssistAppConsole::FpsColor() const {
    std::lock_guard guard(store_->lock);
    return store_->_fpsColor;
}

void AssistAppConsole::OnGUI() {
    if (allowDebugging) {
        DrawWindow();
    }
}

void AssistAppConsole::DrawWindow() {
    DebugGui::BeginWindow(_windowRect, "Console");
    if (_expansion) {
        DrawExpanded();
    } else {
        DrawCollapsed();
    }
    DebugGui::EndWindow();
}

void AssistAppConsole::DrawCollapsed() {
    // The grab strip is 20 high and wider than either window form, so the whole title row drags.
    // The result is stored before the button is handled, otherwise it would overwrite the new size
    // set there.
    _windowRect = DebugGui::DragWindow(_windowRect, {0, 0, 10000, 20});
    if (DebugGui::Button({10, 20, 60, 20}, GetFPSInfo(), FpsColor())) {
        _expansion = true;
        _windowRect.width = kExpandedWidth;
        _windowRect.height = kExpandedHeight;
    }
}

void AssistAppConsole::DrawExpanded() {
    _windowRect = DebugGui::DragWindow(_windowRect, {0, 0, 10000, 20});
    DrawPageButtons(FpsColor());
    // The FPS button may just have collapsed the window; returning here keeps a full page from
    // being drawn into the small rectangle.
    if (!_expansion) {
        return;
    }
    // Title and Line move lineY_ down as they draw, so it must start again at the page top on each
    // pass or the text would creep downwards.
    lineY_ = kPageTop;
    switch (_debugType) {
        case DebugType::Log:
            DrawLogPage();
            break;
        case DebugType::Memory:
            DrawMemoryPage();
            break;
        case DebugType::System:
            DrawSystemPage();
            break;
        case DebugType::Screen:
            DrawScreenPage();
            break;
        case DebugType::Quality:
            DrawQualityPage();
            break;
        case DebugType::Environment:
            DrawEnvironmentPage();
            break;
    }
}

void AssistAppConsole::DrawPageButtons(Color fpsColor) {
    // Seven equal columns of about 84.3: the FPS button takes the first and the six pages follow,
    // so page 0 starts at 5 + 84.3 = 89.3.
    constexpr float width = kContentWidth / 7;
    if (DebugGui::Button({kPad, 20, width, 30}, GetFPSInfo(), fpsColor)) {
        _expansion = false;
        _windowRect.width = kCollapsedWidth;
        _windowRect.height = kCollapsedHeight;
    }
    for (int page = 0; page < 6; ++page) {
        const PixelRect rect{kPad + width * static_cast<float>(page + 1), 20, width, 30};
        if (DebugGui::Button(rect, kPageNames[page])) {
            // Takes effect in the same pass, because DrawExpanded chooses the page after the
            // buttons.
            _debugType = static_cast<DebugType>(page);
        }
    }
}

// --- the Log page

bool AssistAppConsole::IsShown(const LogData& entry) const {
    if (entry.type == "Fatal") {
        return _showFatalLog;
    }
    if (entry.type == "Error") {
        return _showErrorLog;
    }
    return entry.type == "Warning" ? _showWarningLog : _showInfoLog;
}

void AssistAppConsole::DrawLogPage() {
    int warnings = 0;
    int errors = 0;
    int fatals = 0;
    {
        // Copies the three counts in a short scope. The lock must be free again before Clear and
        // DrawLogList below, which take it themselves.
        std::lock_guard guard(store_->lock);
        warnings = store_->_warningLogCount;
        errors = store_->_errorLogCount;
        fatals = store_->_fatalLogCount;
    }
    constexpr float width = kContentWidth / 4;
    _showWarningLog = DebugGui::Toggle({kPad, kPageTop, width, kRowHeight}, _showWarningLog,
                                       TextFormat::Of("Warning [{0}]", warnings));
    _showErrorLog = DebugGui::Toggle({kPad + width, kPageTop, width, kRowHeight}, _showErrorLog,
                                     TextFormat::Of("Error [{0}]", errors));
    _showFatalLog = DebugGui::Toggle({kPad + 2 * width, kPageTop, width, kRowHeight}, _showFatalLog,
                                     TextFormat::Of("Fatal [{0}]", fatals));
    if (DebugGui::Button({kPad + 3 * width, kPageTop, width, kRowHeight}, "Clear")) {
        store_->Clear();
        // -1 means no entry is selected; a kept index would point at an unrelated entry once new
        // ones arrive.
        _currentLogIndex = -1;
    }
    DrawLogList();
    DrawCurrentLog();
}

void AssistAppConsole::DrawLogList() {
    const PixelRect area{kPad, kLogListTop, kContentWidth, kLogListHeight};
    DebugGui::Box(area);
    _scrollLogView = DebugGui::BeginScrollView(area, _scrollLogView);
    // Held for the whole loop because a push_back on another thread could reallocate the vector
    // and invalidate the entry reference.
    std::lock_guard guard(store_->lock);
    float y = 0;
    const auto& entries = store_->_logInformations;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LogData& entry = entries[i];
        // Hidden entries do not advance y, so the visible rows stay packed without gaps.
        if (!IsShown(entry)) {
            continue;
        }
        row_.clear();
        row_.append("[").append(entry.type).append("] [").append(entry.time).append("] ");
        row_.append(entry.message);
        // The selection is the position in the full list, not the visible row, so switching a
        // filter does not move it to another entry.
        const bool selected = _currentLogIndex == static_cast<int>(i);
        // Rows act like radio buttons: only a row turning from off to on stores its index, and
        // pressing the selected row again leaves it selected.
        if (DebugGui::Toggle({0, y, kContentWidth, kRowHeight}, selected, row_,
                             RowColor(entry.type)) &&
            !selected) {
            _currentLogIndex = static_cast<int>(i);
        }
        y += kRowHeight;
    }
    DebugGui::EndScrollView();
}

void AssistAppConsole::DrawCurrentLog() {
    const PixelRect area{kPad, kCurrentLogTop, kContentWidth, kCurrentLogHeight};
    DebugGui::Box(area);
    _scrollCurrentLogView = DebugGui::BeginScrollView(area, _scrollCurrentLogView);
    {
        std::lock_guard guard(store_->lock);
        const auto& entries = store_->_logInformations;
        // The check covers both -1 and an index beyond the list. Filters are not consulted, so a
        // selected entry stays readable after its type is hidden.
        if (_currentLogIndex >= 0 && static_cast<std::size_t>(_currentLogIndex) < entries.size()) {
            const LogData& entry = entries[static_cast<std::size_t>(_currentLogIndex)];
            row_.clear();
            row_.append(entry.message).append("\r\n\r\n").append(entry.stackTrace);
            DebugGui::Label({0, 0, kContentWidth, kCurrentLogHeight}, row_);
        }
    }
    DebugGui::EndScrollView();
}

// --- the fact pages

void AssistAppConsole::Title(std::string_view title) {
    DebugGui::Label({kPad, lineY_, kContentWidth, kRowHeight}, title);
    lineY_ += kRowHeight;
}

void AssistAppConsole::Line(std::string_view text) {
    DebugGui::Label({kPad, lineY_, kContentWidth, kRowHeight}, text);
    lineY_ += kRowHeight;
}

// The title and five lines take six rows, which puts the buttons at 55 + 6 * 20 = 175. Both use
// the same lineY_ and so stand side by side.
void AssistAppConsole::DrawMemoryPage() {
    using Engine::Profiler;
    Title("Memory Information");
    Line(TextFormat::Of("总内存: {0}MB", Megabytes(Profiler::TotalReservedMemory())));
    Line(TextFormat::Of("已占用内存: {0}MB", Megabytes(Profiler::TotalAllocatedMemory())));
    Line(TextFormat::Of("空闲中内存: {0}MB", Megabytes(Profiler::TotalUnusedReservedMemory())));
    Line(TextFormat::Of("总Mono堆内存: {0}MB", Megabytes(Profiler::HeapSize())));
    Line(TextFormat::Of("已占用Mono堆内存: {0}MB", Megabytes(Profiler::UsedHeapSize())));
    if (DebugGui::Button({kPad, lineY_, 200, 30}, "卸载未使用的资源")) {
        Engine::Resources::UnloadUnusedAssets();
    }
    if (DebugGui::Button({kPad + 210, lineY_, 200, 30}, "使用GC垃圾回收")) {
        Profiler::CollectGarbage();
    }
}

void AssistAppConsole::DrawSystemPage() {
    using Engine::SystemInfo;
    Title("System Information");
    // After the title lineY_ is 75, so the area is 360 - 75 - 5 = 280 high, exactly the fourteen
    // lines of 20 below.
    const PixelRect area{kPad, lineY_, kContentWidth, kExpandedHeight - lineY_ - kPad};
    _scrollSystemView = DebugGui::BeginScrollView(area, _scrollSystemView);
    // The facts are read from the system once: reading them every frame would cost file reads.
    if (systemLines_.empty()) {
        systemLines_ = {
            TextFormat::Of("操作系统: {0}", SystemInfo::OperatingSystem()),
            TextFormat::Of("系统内存: {0}MB", SystemInfo::SystemMemorySize()),
            TextFormat::Of("处理器: {0}", SystemInfo::ProcessorType()),
            TextFormat::Of("处理器数量: {0}", SystemInfo::ProcessorCount()),
            TextFormat::Of("显卡: {0}", Engine::Device::GraphicsDeviceName()),
            TextFormat::Of("显卡类型: {0}", SystemInfo::GraphicsDeviceTypeName()),
            TextFormat::Of("显存: {0}MB", SystemInfo::GraphicsMemorySize()),
            TextFormat::Of("显卡标识: {0}", SystemInfo::GraphicsDeviceID()),
            TextFormat::Of("显卡供应商: {0}", SystemInfo::GraphicsDeviceVendor()),
            TextFormat::Of("显卡供应商标识: {0}", SystemInfo::GraphicsDeviceVendorID()),
            TextFormat::Of("设备模式: {0}", Engine::Device::Model()),
            TextFormat::Of("设备名称: {0}", SystemInfo::DeviceName()),
            TextFormat::Of("设备类型: {0}", SystemInfo::DeviceType()),
            TextFormat::Of("设备标识: {0}", Engine::Device::UniqueIdentifier()),
        };
    }
    // Rows inside the scroll view count from its own top, so they use a local y and leave lineY_
    // alone.
    float y = 0;
    for (const std::string& line : systemLines_) {
        DebugGui::Label({0, y, kContentWidth, kRowHeight}, line);
        y += kRowHeight;
    }
    DebugGui::EndScrollView();
}

void AssistAppConsole::DrawScreenPage() {
    const Engine::Resolution resolution = Engine::Application::CurrentResolution();
    Title("Screen Information");
    Line(TextFormat::Of("DPI: {0}", Engine::Application::Dpi()));
    Line(TextFormat::Of("分辨率: {0}x{1}", resolution.width, resolution.height));
    Line(TextFormat::Of("屏幕窗口分辨率: {0}x{1}", Engine::Application::ScreenWidth(),
                        Engine::Application::ScreenHeight()));
    if (DebugGui::Button({kPad, lineY_, 200, 30}, "全屏")) {
        // Toggles full screen in both directions, passing the current resolution and not the
        // window size: a 1280x720 window on a 1920x1080 screen asks for 1920x1080.
        Engine::Application::SetResolution(resolution.width, resolution.height,
                                           !Engine::Application::FullScreen());
    }
}

void AssistAppConsole::DrawQualityPage() {
    using Engine::QualitySettings;
    const int level = QualitySettings::GetQualityLevel();
    const int last = static_cast<int>(QualitySettings::Names().size()) - 1;
    Title("Quality Information");
    // Needs at least one quality name and a level that is a valid index into the names.
    row_.assign(QualitySettings::Names()[static_cast<std::size_t>(level)]);
    // With a single level both tests would hold, and the lowest mark wins because it comes first.
    if (level == 0) {
        row_.append(" [最低]");
    } else if (level == last) {
        row_.append(" [最高]");
    }
    Line(row_);
    if (DebugGui::Button({kPad, lineY_, 200, 30}, "降低一级图形质量")) {
        // The line above is already drawn, so the new level shows from the next pass on.
        QualitySettings::DecreaseLevel();
    }
    if (DebugGui::Button({kPad + 210, lineY_, 200, 30}, "提升一级图形质量")) {
        QualitySettings::IncreaseLevel();
    }
}

void AssistAppConsole::DrawEnvironmentPage() {
    using Engine::ProductInfo;
    Title("Environment Information");
    Line(TextFormat::Of("项目名称: {0}", ProductInfo::ProductName()));
    Line(TextFormat::Of("项目版本: {0}", ProductInfo::Version()));
    Line(TextFormat::Of("引擎版本: {0}", ProductInfo::EngineVersion()));
    Line(TextFormat::Of("公司名称: {0}", ProductInfo::CompanyName()));
    if (DebugGui::Button({kPad, lineY_, 200, 30}, "退出程序")) {
        Engine::Application::Quit();
    }
}

}  // namespace QuorelCore
