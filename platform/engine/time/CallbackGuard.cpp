#include "engine/time/CallbackGuard.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/app/LogConsole.h"
#include "engine/scene/TypeName.h"

namespace Engine {
std::string CallbackGuard::ExceptionText(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return TypeName(typeid(e)) + ": " + e.what();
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
