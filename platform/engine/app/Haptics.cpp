/*
 * Turns vibration calls into requests for the host's vibrator. Input that would have no effect is
 * dropped here, before a request is made.
 */
#include "engine/app/Haptics.h"

#include <algorithm>

#include "host/Vibrator.h"

namespace Engine {

void Haptics::Vibrate() {
    Vibrate(kDefaultMilliseconds, -1);
}

void Haptics::Vibrate(std::int64_t milliseconds, std::int32_t amplitude) {
    if (milliseconds <= 0 || amplitude == 0) {
        return;
    }
    Host::VibrationRequest request;
    request.kind = Host::VibrationRequest::Kind::Vibrate;
    request.milliseconds = milliseconds;
    // Any negative strength becomes -1, and 300 becomes 255. Zero has already returned above.
    request.amplitude = amplitude < 0 ? -1 : std::min(amplitude, 255);
    Host::Vibrator::Request(request);
}

void Haptics::Play(HapticKind kind) {
    const int number = static_cast<int>(kind);
    // None is the upper bound, so a kind added after it would be ignored. The lower check catches
    // negative numbers cast to the enum.
    if (number < 0 || number >= static_cast<int>(HapticKind::None)) {
        return;
    }
    if (!Host::Vibrator::HasHaptics()) {
        Vibrate();
        return;
    }
    Host::VibrationRequest request;
    request.kind = Host::VibrationRequest::Kind::Haptic;
    request.pattern = number;
    Host::Vibrator::Request(request);
}

void Haptics::Cancel() {
    Host::VibrationRequest request;
    request.kind = Host::VibrationRequest::Kind::Cancel;
    Host::Vibrator::Request(request);
}

}  // namespace Engine
