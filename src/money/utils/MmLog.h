#pragma once

#include <string_view>

#include "util/log/LogUtil.h"

namespace MM::Utils {

// The money module's logging, passed on to the framework's logger.
struct MmLog {
    template <class T>
    static void Log(const T& message, LogUtil::Context context = nullptr) {
        LogUtil::Log(message, context);
    }
    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        LogUtil::LogFormat(format, args...);
    }
    template <class T>
    static void LogError(const T& message, LogUtil::Context context = nullptr) {
        LogUtil::LogError(message, context);
    }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogUtil::LogErrorFormat(format, args...);
    }
    template <class T>
    static void LogWarning(const T& message, LogUtil::Context context = nullptr) {
        LogUtil::LogWarning(message, context);
    }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        LogUtil::LogWarningFormat(format, args...);
    }
};

}  // namespace MM::Utils
