/*
 * Filters each log line, then captures it, echoes it and hands it to listeners, in that order.
 * Both LogConsole::Write and ThreadedLog::Write end up in WriteWithTrace, the one path for lines.
 * One mutex guards the settings, the captured lines and the listener list, and it is released
 * before listeners run. The threaded log event is told last, through ThreadedLog::Notify.
 */
#include "engine/app/LogConsole.h"

#include <cstdio>
#include <deque>
#include <utility>

#include <unistd.h>

#include "engine/app/ConsoleRichText.h"
#include "engine/app/ThreadedLog.h"

namespace Engine {

namespace LogConsoleDetail {
// ThreadedLog.cpp repeats this declaration to reach the function, so a change of signature must be
// made in both places.
void WriteWithTrace(LogType type, std::string_view text, std::string_view stackTrace);
}

namespace {

int Severity(LogType type) {
    // Exception has the largest enum value, so a plain comparison would rank it below Log. It is
    // ranked with Error instead.
    return type == LogType::Exception ? 0 : static_cast<int>(type);
}

struct ConsoleState {
    std::mutex mutex;
    bool enabled = true;
    LogType filter = LogType::Log;
    bool echo = false;
    std::size_t captureLimit = 100000;
    std::deque<LogConsole::Line> captured;
    std::vector<std::pair<int, LogConsole::Listener>> listeners;
    int nextListenerId = 1;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

}  // namespace

void LogConsole::Write(LogType type, std::string_view text, const SceneObject*) {
    LogConsoleDetail::WriteWithTrace(type, text, {});
}

void LogConsoleDetail::WriteWithTrace(LogType type, std::string_view text,
                                      std::string_view stackTrace) {
    ConsoleState& s = State();
    std::vector<LogConsole::Listener> listeners;
    // An owned copy, because listeners take a std::string and may run after other threads have
    // changed the captured lines.
    std::string line(text);
    {
        std::lock_guard lock(s.mutex);
        if (!s.enabled) {
            return;
        }
        // With the filter at Warning (2), Log (3) is dropped, while Assert (1) and Exception
        // (ranked 0) pass.
        if (Severity(type) > Severity(s.filter)) {
            return;
        }
        // A limit of 0 turns capture off; otherwise the oldest line makes room for the new one.
        if (s.captureLimit > 0) {
            if (s.captured.size() >= s.captureLimit) {
                s.captured.pop_front();
            }
            s.captured.push_back({type, line});
        }
        if (s.echo) {
            std::FILE* out = Severity(type) <= Severity(LogType::Warning) ? stderr : stdout;
            // Colour tags are shown as colours on a terminal and left out of a file or pipe.
            const bool colours = isatty(fileno(out)) == 1;
            // Written whole: a NUL in the text shows escaped instead of cutting the line.
            const std::string shown = ConsoleRichText::ForTerminal(line, colours) + "\n";
            // Written while the lock is held, so echoed lines from two threads do not mix and keep
            // the order of capture.
            std::fwrite(shown.data(), 1, shown.size(), out);
            std::fflush(out);
        }
        listeners.reserve(s.listeners.size());
        for (auto& entry : s.listeners) {
            // The list is copied, so a listener may add or remove listeners while the line is
            // delivered. One removed from another thread at that moment can still receive this
            // line.
            listeners.push_back(entry.second);
        }
    }
    // Listeners run outside the lock so that they may log themselves.
    for (auto& listener : listeners) {
        listener(type, line);
    }
    ThreadedLog::Notify(type, line, stackTrace);
}

void LogConsole::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool LogConsole::Enabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void LogConsole::SetFilter(LogType filter) {
    std::lock_guard lock(State().mutex);
    State().filter = filter;
}

LogType LogConsole::Filter() {
    std::lock_guard lock(State().mutex);
    return State().filter;
}

std::vector<LogConsole::Line> LogConsole::Captured() {
    std::lock_guard lock(State().mutex);
    // Returns a copy made under the lock, which later writes do not change.
    return {State().captured.begin(), State().captured.end()};
}

void LogConsole::ClearCaptured() {
    std::lock_guard lock(State().mutex);
    State().captured.clear();
}

void LogConsole::SetCaptureLimit(std::size_t maxLines) {
    std::lock_guard lock(State().mutex);
    State().captureLimit = maxLines;
    // A lower limit drops the oldest lines at once, and 0 drops them all.
    while (State().captured.size() > maxLines) {
        State().captured.pop_front();
    }
}

bool LogConsole::HasLine(std::string_view text) {
    std::lock_guard lock(State().mutex);
    // Only lines still held are searched; those pushed out by the limit or cleared are not found.
    for (const auto& line : State().captured) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

bool LogConsole::HasLineContaining(std::string_view text) {
    std::lock_guard lock(State().mutex);
    for (const auto& line : State().captured) {
        // An empty text is found in every line, so it matches as soon as anything is captured.
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void LogConsole::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

int LogConsole::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    // Ids keep counting up, even across Reset, so an old id cannot remove a newer listener.
    int id = State().nextListenerId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void LogConsole::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& listeners = State().listeners;
    for (auto it = listeners.begin(); it != listeners.end(); ++it) {
        if (it->first == id) {
            listeners.erase(it);
            return;
        }
    }
}

void LogConsole::Reset() {
    std::lock_guard lock(State().mutex);
    ConsoleState& s = State();
    s.enabled = true;
    s.filter = LogType::Log;
    s.echo = false;
    s.captureLimit = 100000;
    s.captured.clear();
    s.listeners.clear();
    // Takes the ThreadedLog mutex while holding this one. WriteWithTrace calls Notify only after
    // unlocking, so these paths never take the two in opposite order.
    ThreadedLog::Reset();
}

}  // namespace Engine
