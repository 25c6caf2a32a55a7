#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Engine {

// The process's event for exceptions that nothing caught: the engine's worker threads raise it
// for work that threw, and the terminate handler raises it before the process ends. Listeners
// run on the thread where the exception escaped; an event without an exception object carries a
// null pointer. Safe from any thread.
class UnhandledException {
  public:
    using Listener = std::function<void(std::exception_ptr error, const std::string& message)>;

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Calls every listener; a listener that throws is skipped.
    static void Raise(std::exception_ptr error);
    // The message of an exception object ("unknown exception" for one that is not a
    // std::exception); empty for null.
    static std::string MessageOf(std::exception_ptr error);
    // Installs a terminate handler that raises the event with the current exception, then hands
    // over to the handler it replaced. Installing twice keeps one.
    static void InstallTerminateHandler();

    static void Reset();
};

}  // namespace Engine
