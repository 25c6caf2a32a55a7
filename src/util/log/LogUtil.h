#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "util/text/TextFormat.h"

namespace Engine {
class SceneObject;
}

// The logger every part writes through. It adds nothing to the text; the
// caller starts it with its class name in brackets ("[GlobalMgr]StartUp Start").
// Callable from any thread; its two switches are set once at launch.
class LogUtil {
  public:
    using Context = const Engine::SceneObject*;
    using SerializeFunction = std::function<std::string(const std::any&)>;

    // Gates Log, LogFormat and LogObject; warnings and errors always pass.
    static inline std::atomic<bool> IsEnableLog{true};

    static void EnableLog(bool isEnableLog, SerializeFunction serializeFunc);
    static std::string Serialize(const std::any& obj);

    template <class T>
    static void Log(const T& message, Context context = nullptr) {
        if (IsEnableLog) {
            Write(0, TextOf(message), context);
        }
    }
    template <class T>
    static void LogWarning(const T& message, Context context = nullptr) {
        Write(1, TextOf(message), context);
    }
    template <class T>
    static void LogError(const T& message, Context context = nullptr) {
        Write(2, TextOf(message), context);
    }

    template <class... A>
    static void LogFormat(std::string_view format, const A&... args) {
        if (IsEnableLog) {
            Write(0, QuorelCore::TextFormat::Of(format, args...), nullptr);
        }
    }
    template <class... A>
    static void LogFormat(Context context, std::string_view format, const A&... args) {
        if (IsEnableLog) {
            Write(0, QuorelCore::TextFormat::Of(format, args...), context);
        }
    }
    template <class... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        Write(1, QuorelCore::TextFormat::Of(format, args...), nullptr);
    }
    template <class... A>
    static void LogWarningFormat(Context context, std::string_view format, const A&... args) {
        Write(1, QuorelCore::TextFormat::Of(format, args...), context);
    }
    template <class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        Write(2, QuorelCore::TextFormat::Of(format, args...), nullptr);
    }
    template <class... A>
    static void LogErrorFormat(Context context, std::string_view format, const A&... args) {
        Write(2, QuorelCore::TextFormat::Of(format, args...), context);
    }

    // "{prefix}\n{json of obj}" as one informational line.
    static void LogObject(std::string_view prefix, const std::any& obj);

    // The text an exception is logged with: its type, message and stack (the
    // engine's CallbackGuard::ExceptionText: where it was raised when it was
    // raised through Engine::Raise, otherwise the frames that caught it).
    static std::string ExceptionText(const std::exception& e);
    static void LogException(const std::exception& e) { LogError(ExceptionText(e)); }

  private:
    template <class T>
    static std::string TextOf(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            return QuorelCore::TextFormat::Of("{0}", message);
        }
    }
    // level: 0 info, 1 warning, 2 error.
    static void Write(int level, const std::string& text, Context context);
};
