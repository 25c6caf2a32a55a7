#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/time/StackTrace.h"

namespace Engine {

// Runs an engine callback (a frame hook, a notification, an input listener, a
// routine step) so that an exception leaving it is written to the log console
// as one error line (ExceptionText) and the engine goes on.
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

    // "<demangled type>: <what()>" ("unknown exception" for one that is not a
    // std::exception), then a line break and the stack: "Stack where raised:"
    // with the frames of the place that raised it when it was raised through
    // Raise, otherwise "Stack where caught:" with the frames of the calling
    // thread from ExceptionText's caller outward.
    [[gnu::noinline]] static std::string ExceptionText(std::exception_ptr exception);
    [[gnu::noinline]] static std::string ExceptionText(const std::exception& e);

  private:
    static std::string Describe(const std::exception& e, const StackTrace& caught);
    static std::string WithStack(std::string head, const StackTrace& stack, bool raised);
};

}  // namespace Engine
