#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// Severity of a console line, most severe first.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The engine's log console. Safe to call from any thread. Lines pass when the
// console is enabled and their type is at least as severe as the filter.
// Tests read the captured lines; listeners (the on-screen viewer, the error
// capture) receive every line that passes, on the thread that wrote it.
class LogConsole {
  public:
    struct Line {
        LogType type;
        std::string text;
    };
    using Listener = std::function<void(LogType, const std::string&)>;

    static void Write(LogType type, std::string_view text, const SceneObject* context = nullptr);

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Lines less severe than `filter` are dropped (Exception counts as Error;
    // Log, the default, lets every line pass).
    static void SetFilter(LogType filter);
    static LogType Filter();

    // Copies the lines written so far (capture is on by default, bounded).
    static std::vector<Line> Captured();
    static void ClearCaptured();
    static void SetCaptureLimit(std::size_t maxLines);
    // Whether any captured line equals / contains the text.
    static bool HasLine(std::string_view text);
    static bool HasLineContaining(std::string_view text);

    // Mirrors each line, warnings and errors to standard error and the rest to
    // standard output, when set (the app turns it on). Rich-text colour tags
    // become terminal colours on a terminal and are left out otherwise
    // (ConsoleRichText); the captured line keeps them.
    static void SetEcho(bool echo);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Back to the start state: enabled, every type passes, nothing captured, no listeners.
    static void Reset();
};

}  // namespace Engine
