#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Host {

// One thing asked of the phone's vibration motor.
struct VibrationRequest {
    enum class Kind { Vibrate, Haptic, Cancel };
    Kind kind = Kind::Vibrate;
    // Vibrate: how long; -1 amplitude is the device's default strength.
    std::int64_t milliseconds = 0;
    std::int32_t amplitude = -1;
    // Haptic: the pattern kind (0 selection ... 6 heavy impact).
    int pattern = 0;

    friend bool operator==(const VibrationRequest&, const VibrationRequest&) = default;
};

// The simulated phone's vibration motor: it keeps every request in order,
// for tests and for whoever shows them, and hands each to a listener when
// one is set. Whether the phone has a haptic engine is a setting (yes by
// default). Main thread only.
class Vibrator {
  public:
    static void Request(const VibrationRequest& request);
    static const std::vector<VibrationRequest>& Requests();
    static void ClearRequests();
    static bool HasHaptics();
    static void SetHasHaptics(bool has);
    static void SetListener(std::function<void(const VibrationRequest&)> listener);
    // No requests, haptics present, no listener.
    static void Reset();
};

}  // namespace Host
