/*
 * Turns an exception into one text of type, message and stack, and writes it to the log. Both
 * ExceptionText overloads capture the current stack and pass it to Describe, which prefers the
 * type and stack recorded in a ThrowSite when the exception carries one.
 */
#include "engine/time/CallbackGuard.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/app/LogConsole.h"
#include "engine/scene/TypeName.h"

#include "engine/time/ThrowSite.h"

namespace Engine {

// The pointer must not be null, since rethrowing a null exception_ptr is undefined.
std::string CallbackGuard::ExceptionText(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Describe(e, StackTrace::Capture(1));
    } catch (...) {
        return WithStack("unknown exception", StackTrace::Capture(1), false);
    }
}

std::string CallbackGuard::ExceptionText(const std::exception& e) {
    return Describe(e, StackTrace::Capture(1));
}

std::string CallbackGuard::Describe(const std::exception& e, const StackTrace& caught) {
    const auto* site = dynamic_cast<const ThrowSite*>(&e);
    const std::type_info& type = site != nullptr ? site->RaisedType() : typeid(e);
    return WithStack(TypeName(type) + ": " + e.what(), site != nullptr ? site->Stack() : caught,
                     site != nullptr);
}

std::string CallbackGuard::WithStack(std::string head, const StackTrace& stack, bool raised) {
    // Without frames the heading is left out too, and pop_back below needs a non-empty string.
    if (stack.Empty()) {
        return head;
    }
    std::string frames = stack.Text();
    frames.pop_back();  // the last frame's line break
    return head + (raised ? "\nStack where raised:\n" : "\nStack where caught:\n") + frames;
}

// An exception leaving this noexcept function would terminate the process, so failures while
// logging are swallowed.
void CallbackGuard::LogException(std::exception_ptr exception) noexcept {
    try {
        LogConsole::Write(LogType::Error, ExceptionText(exception));
    } catch (...) {
        // Nothing more can be done when logging itself fails (out of memory).
    }
}

}  // namespace Engine
