#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/LogConsole.h"

namespace Engine {

// The engine's threaded log event: every line that passes the log console, with the stack trace
// its writer gave (empty unless given), on the thread that wrote it. Safe from any thread.
class ThreadedLog {
  public:
    using Listener =
        std::function<void(LogType, const std::string& text, const std::string& stackTrace)>;

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Writes the line to the log console together with its stack trace.
    static void Write(LogType type, std::string_view text, std::string_view stackTrace);

    // From the log console, for each line that passed.
    static void Notify(LogType type, const std::string& text, std::string_view stackTrace);
    static void Reset();
};

}  // namespace Engine
