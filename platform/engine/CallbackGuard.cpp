/*
 * Turns a captured exception into readable text and writes it to the log as an error, without
 * letting anything escape.
 */
#include "engine/CallbackGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/LogConsole.h"

namespace Engine {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

}  // namespace

std::string CallbackGuard::ExceptionText(std::exception_ptr exception) {
    try {
        // An exception_ptr can be examined only by rethrowing it; it must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        // typeid on the reference names the thrown class, not std::exception.
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void CallbackGuard::LogException(std::exception_ptr exception) noexcept {
    try {
        LogConsole::Write(LogType::Error, ExceptionText(exception));
    } catch (...) {
        // Nothing more can be done when logging itself fails (out of memory).
    }
}

}  // namespace Engine
