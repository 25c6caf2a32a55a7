#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Engine {

// Runs an engine callback (a frame hook, a notification, an input listener, a
// routine step) so that an exception leaving it is written to the log console
// as an error line "<type>: <message>" and the engine goes on.
class CallbackGuard {
  public:
    // True when the callback returned normally.
    template <class F>
    static bool Run(F&& callback) noexcept {
        try {
            std::forward<F>(callback)();
            return true;
        } catch (...) {
            LogException(std::current_exception());
            return false;
        }
    }
    static void LogException(std::exception_ptr exception) noexcept;
    // "<demangled type>: <what()>"; "unknown exception" for non-std ones.
    static std::string ExceptionText(std::exception_ptr exception);
};

}  // namespace Engine
