#include "engine/time/TimeZone.h"

#include <ctime>

namespace Engine {
namespace {

struct ZoneState {
    bool fixed = false;
    int offsetMinutes = 0;
    std::string name;
};

ZoneState& State() {
    static ZoneState state;
    return state;
}

bool LocalTime(std::int64_t unixSeconds, std::tm& out) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    return localtime_r(&t, &out) != nullptr;
}

}  // namespace

int TimeZone::OffsetMinutesAt(std::int64_t unixSeconds) {
    if (State().fixed) {
        return State().offsetMinutes;
    }
    std::tm local{};
    return LocalTime(unixSeconds, local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

std::int64_t TimeZone::ToLocalSeconds(std::int64_t unixSeconds) {
    return unixSeconds + static_cast<std::int64_t>(OffsetMinutesAt(unixSeconds)) * 60;
}

std::string TimeZone::Name() {
    if (State().fixed) {
        return State().name;
    }
    std::tm local{};
    if (!LocalTime(std::time(nullptr), local) || local.tm_zone == nullptr) {
        return "UTC";
    }
    return local.tm_zone;
}

void TimeZone::SetFixed(int offsetMinutes, std::string name) {
    State() = ZoneState{true, offsetMinutes, std::move(name)};
}

void TimeZone::UseLocal() {
    State() = ZoneState{};
}

bool TimeZone::IsFixed() {
    return State().fixed;
}

}  // namespace Engine
