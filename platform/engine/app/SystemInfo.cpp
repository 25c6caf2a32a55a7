/*
 * Answers questions about the machine by reading the system afresh on each call, with nothing
 * cached here. Text fields come from the processor listing through FieldOf, and battery facts from
 * the folder that FirstBattery finds. A source that cannot be read leads to a fallback value
 * instead of an error. The graphics type comes from Device, and the remaining graphics facts are
 * fixed.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <thread>

#include "engine/app/Device.h"

namespace Engine {
namespace {

// The value after "key<tabs>: " of the first line of `file` that starts with `key`.
std::string FieldOf(const char* file, std::string_view key) {
    // A file that cannot be opened yields no lines, so the result is empty, as for a missing key.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(key)) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                // Skips the blanks after the colon: "cpu MHz : 2400.000" gives "2400.000". A field
                // with only blanks gives an empty string.
                const std::size_t start = line.find_first_not_of(" \t", colon + 1);
                return start == std::string::npos ? std::string() : line.substr(start);
            }
        }
    }
    return {};
}

std::filesystem::path FirstBattery() {
    // With the error code, a missing folder gives an empty loop instead of an exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
        std::ifstream type(entry.path() / "type");
        std::string kind;
        // The folder may also list mains adapters, so the type decides. Listing order is
        // unspecified, so with several batteries either may come first.
        if (type >> kind && kind == "Battery") {
            return entry.path();
        }
    }
    return {};
}

}  // namespace

std::string SystemInfo::ProcessorType() {
    std::string model = FieldOf("/proc/cpuinfo", "model name");
    return model.empty() ? "unknown" : model;
}

int SystemInfo::ProcessorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    // The library returns 0 when it cannot tell; callers get at least 1.
    return count == 0 ? 1 : static_cast<int>(count);
}

int SystemInfo::ProcessorFrequency() {
    const std::string mhz = FieldOf("/proc/cpuinfo", "cpu MHz");
    // std::stod throws on text that is no number or is out of range; both end as 0. The fraction
    // is cut off, so "2399.998" gives 2399.
    try {
        return mhz.empty() ? 0 : static_cast<int>(std::stod(mhz));
    } catch (const std::exception&) {
        return 0;
    }
}

int SystemInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    // Multiplied in 64 bits before dividing: 4194304 pages of 4096 bytes give 16384 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemInfo::GraphicsDeviceTypeName() {
    switch (Device::GraphicsDevice()) {
        case GraphicsDeviceType::OpenGLES2:
            return "OpenGLES2";
        case GraphicsDeviceType::OpenGLES3:
            return "OpenGLES3";
        case GraphicsDeviceType::Vulkan:
            return "Vulkan";
        case GraphicsDeviceType::OpenGLCore:
            return "OpenGLCore";
        case GraphicsDeviceType::Metal:
            return "Metal";
        case GraphicsDeviceType::Null:
            break;
    }
    // Reached for Null and for a number outside the enum.
    return "Null";
}

float SystemInfo::BatteryLevel() {
    const std::filesystem::path battery = FirstBattery();
    std::ifstream in(battery / "capacity");
    int percent = 0;
    // The empty check matters: without a battery the path is just "capacity", which would be
    // looked up in the working directory.
    if (battery.empty() || !(in >> percent)) {
        return -1.0f;
    }
    return static_cast<float>(percent) / 100.0f;
}

std::string SystemInfo::BatteryStatus() {
    const std::filesystem::path battery = FirstBattery();
    std::ifstream in(battery / "status");
    std::string status;
    if (battery.empty() || !std::getline(in, status)) {
        return "Unknown";
    }
    // The kernel writes this state with a space; the name returned has none. States not listed
    // below become "Unknown".
    if (status == "Not charging") {
        return "NotCharging";
    }
    return status == "Charging" || status == "Discharging" || status == "Full" ? status : "Unknown";
}

std::string SystemInfo::OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.release;
}

int SystemInfo::GraphicsMemorySize() {
    return 0;
}

int SystemInfo::GraphicsDeviceID() {
    return 0;
}

std::string SystemInfo::GraphicsDeviceVendor() {
    return {};
}

int SystemInfo::GraphicsDeviceVendorID() {
    return 0;
}

std::string SystemInfo::DeviceName() {
    char name[256] = {};
    // The zeroed last byte is never offered for writing, so the name stays terminated. An empty
    // name counts as unknown.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "unknown";
    }
    return name;
}

std::string SystemInfo::DeviceType() {
    return "Desktop";
}

}  // namespace Engine
