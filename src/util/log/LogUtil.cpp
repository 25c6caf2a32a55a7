/*
 * Sends finished log texts to the engine console under the matching log type. Objects become text
 * through one process-wide serializer, installed by EnableLog along with the logging switch; a
 * mutex guards it because threads may log while it is replaced.
 */
#include "util/log/LogUtil.h"

#include <memory>
#include <mutex>

#include "engine/app/LogConsole.h"
#include "engine/scene/TypeName.h"
#include "engine/time/CallbackGuard.h"

namespace {

std::mutex& SerializeMutex() {
    static std::mutex mutex;
    return mutex;
}

LogUtil::SerializeFunction& SerializeSlot() {
    static LogUtil::SerializeFunction func;
    return func;
}

}  // namespace

void LogUtil::EnableLog(bool isEnableLog, SerializeFunction serializeFunc) {
    IsEnableLog = isEnableLog;
    std::lock_guard lock(SerializeMutex());
    SerializeSlot() = std::move(serializeFunc);
}

std::string LogUtil::Serialize(const std::any& obj) {
    // Copied under the lock but called after its release, so a serializer that itself logs an
    // object does not deadlock on the non-recursive mutex.
    SerializeFunction func;
    {
        std::lock_guard lock(SerializeMutex());
        func = SerializeSlot();
    }
    // An empty function would throw when called, so plain formatting takes over.
    if (func) {
        return func(obj);
    }
    return QuorelCore::TextFormat::Of("{0}", obj);
}

void LogUtil::LogObject(std::string_view prefix, const std::any& obj) {
    if (!IsEnableLog) {
        return;
    }
    Write(0, QuorelCore::TextFormat::Of("{0}\n{1}", prefix, Serialize(obj)), nullptr);
}

std::string LogUtil::ExceptionText(const std::exception& e) {
    return Engine::CallbackGuard::ExceptionText(e);
}

void LogUtil::Write(int level, const std::string& text, Context context) {
    // Any level other than 0 or 1 counts as an error.
    Engine::LogType type = level == 0   ? Engine::LogType::Log
                           : level == 1 ? Engine::LogType::Warning
                                        : Engine::LogType::Error;
    Engine::LogConsole::Write(type, text, context);
}
