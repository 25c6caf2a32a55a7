/*
 * Keeps one process-wide list of listeners and passes them exceptions that escaped, whether Raise
 * is called directly or by the terminate handler. Raise works on a copy of the list, taken under
 * the mutex that also guards adding, removing and installing.
 */
#include "engine/app/UnhandledException.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

struct EventState {
    std::mutex mutex;
    std::vector<std::pair<int, UnhandledException::Listener>> listeners;
    int nextId = 1;
    std::terminate_handler previous = nullptr;
    bool installed = false;
};

EventState& State() {
    static EventState state;
    return state;
}

[[noreturn]] void OnTerminate() {
    UnhandledException::Raise(std::current_exception());
    std::terminate_handler previous = State().previous;
    if (previous != nullptr) {
        previous();
    }
    // Reached with no earlier handler or one that returned; a terminate handler must not return.
    std::abort();
}

}  // namespace

int UnhandledException::AddListener(Listener listener) {
    std::lock_guard guard(State().mutex);
    const int id = State().nextId++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void UnhandledException::RemoveListener(int id) {
    std::lock_guard guard(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
}

void UnhandledException::Raise(std::exception_ptr error) {
    // The copies are called after the lock is released, so a listener can add or remove listeners
    // without locking the same mutex twice; one removed meanwhile may still be called.
    std::vector<Listener> listeners;
    {
        std::lock_guard guard(State().mutex);
        for (const auto& entry : State().listeners) {
            listeners.push_back(entry.second);
        }
    }
    const std::string message = MessageOf(error);
    for (const Listener& listener : listeners) {
        try {
            listener(error, message);
        } catch (...) {
            // The process may be ending; the other listeners still hear of it.
        }
    }
}

std::string UnhandledException::MessageOf(std::exception_ptr error) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void UnhandledException::InstallTerminateHandler() {
    std::lock_guard guard(State().mutex);
    // A second install would save OnTerminate as its own predecessor and make it call itself
    // without end.
    if (State().installed) {
        return;
    }
    State().previous = std::set_terminate(&OnTerminate);
    State().installed = true;
}

void UnhandledException::Reset() {
    std::lock_guard guard(State().mutex);
    // The id counter is kept, so an old id does not match a later listener.
    State().listeners.clear();
}

}  // namespace Engine
