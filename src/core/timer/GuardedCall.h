#pragma once

#include <exception>
#include <utility>

#include "engine/time/CallbackGuard.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

// Runs `call`; a failure is written with LogUtil.LogError and goes no
// further. For the few callers that must go on past a failing callback.
template <class F>
void CallLoggingFailure(F&& call) noexcept {
    try {
        std::forward<F>(call)();
    } catch (const std::exception& e) {
        LogUtil::LogException(e);
    } catch (...) {
        LogUtil::LogError(Engine::CallbackGuard::ExceptionText(std::current_exception()));
    }
}

}  // namespace QuorelCore
