/*
 * Answers the time from one optional reading shared by all calls: once SetFixed fills it,
 * UnixMicroseconds returns that value until Advance or SetFixed changes it, and UseReal empties it
 * so the system clock is read again.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <optional>

namespace Engine {
namespace {

std::optional<std::int64_t>& Fixed() {
    static std::optional<std::int64_t> fixed;
    return fixed;
}

}  // namespace

std::int64_t DeviceClock::UnixMicroseconds() {
    if (Fixed()) {
        return *Fixed();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void DeviceClock::SetFixed(std::int64_t unixMicroseconds) {
    Fixed() = unixMicroseconds;
}

void DeviceClock::Advance(std::int64_t microseconds) {
    // Without a fixed reading the call has no effect.
    if (Fixed()) {
        *Fixed() += microseconds;
    }
}

void DeviceClock::UseReal() {
    Fixed().reset();
}

bool DeviceClock::IsFixed() {
    return Fixed().has_value();
}

}  // namespace Engine
