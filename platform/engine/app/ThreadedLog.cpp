/*
 * Adds a stack trace to log lines and delivers both to its own listeners. Write goes through the
 * console's WriteWithTrace, which applies the filter and then calls Notify. Calling Notify
 * directly would skip the filter, the capture and the console's own listeners.
 */
#include "engine/app/ThreadedLog.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace LogConsoleDetail {
void WriteWithTrace(LogType type, std::string_view text, std::string_view stackTrace);
}

namespace {

struct LogEventState {
    std::mutex mutex;
    std::vector<std::pair<int, ThreadedLog::Listener>> listeners;
    int nextId = 1;
};

LogEventState& State() {
    static LogEventState state;
    return state;
}

}  // namespace

int ThreadedLog::AddListener(Listener listener) {
    std::lock_guard guard(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void ThreadedLog::RemoveListener(int id) {
    std::lock_guard guard(State().mutex);
    // An id that is not registered removes nothing.
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void ThreadedLog::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogConsoleDetail::WriteWithTrace(type, text, stackTrace);
}

void ThreadedLog::Notify(LogType type, const std::string& text, std::string_view stackTrace) {
    std::vector<Listener> listeners;
    {
        std::lock_guard guard(State().mutex);
        // Leaves before the trace is copied when nobody listens.
        if (State().listeners.empty()) {
            return;
        }
        for (const auto& entry : State().listeners) {
            // A copy of the list lets listeners add or remove others during delivery.
            listeners.push_back(entry.second);
        }
    }
    // Outside the lock, so that a listener may log itself.
    const std::string trace(stackTrace);
    for (const Listener& listener : listeners) {
        listener(type, text, trace);
    }
}

void ThreadedLog::Reset() {
    std::lock_guard guard(State().mutex);
    // The id counter is kept, so ids from before the reset stay unused.
    State().listeners.clear();
}

}  // namespace Engine
