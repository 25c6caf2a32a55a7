/*
 * Answers questions about the calling thread, load limits and frame time, and passes vibration on
 * to the device. Each function defined here touches FirstUserThread, so whichever runs first fixes
 * the main thread for the rest of the process.
 */
#include "core/app/AppUtil.h"

#include "engine/app/Device.h"
#include "engine/time/Time.h"

namespace QuorelCore {

namespace {

// Taken at the first use of AppUtil, whichever operation that is.
const std::thread::id& FirstUserThread() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

constexpr double FullLoadSeconds = 0.05;

}  // namespace

std::thread::id AppUtil::MainThreadId() {
    return FirstUserThread();
}

bool AppUtil::IsMainThread() {
    return std::this_thread::get_id() == FirstUserThread();
}

int32_t AppUtil::GetProcessorCount() {
    FirstUserThread();
    const unsigned count = std::thread::hardware_concurrency();
    // hardware_concurrency may report 0 when the count is unknown; 1 then stands in, which makes
    // GetMaxLoadCount 2.
    return count == 0 ? 1 : static_cast<int32_t>(count);
}

int32_t AppUtil::GetMaxLoadCount() {
    return GetProcessorCount() + 1;
}

int32_t AppUtil::GetPreMaxLoadCount() {
    FirstUserThread();
    return 5;
}

bool AppUtil::IsFullLoad() {
    FirstUserThread();
    return Engine::Time::RealtimeSinceStartupAsDouble() - Engine::Time::UnscaledTimeAsDouble() >
           FullLoadSeconds;
}

void AppUtil::Vibrate() {
    FirstUserThread();
    Engine::Device::Vibrate();
}

}  // namespace QuorelCore
