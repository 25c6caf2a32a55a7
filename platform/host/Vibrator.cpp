/*
 * Keeps the request log, the haptics setting and one listener in a single state built on first
 * use; the setting is only stored here and does not filter what Request records.
 */
#include "host/Vibrator.h"

#include <utility>

namespace Host {
namespace {

struct VibratorState {
    std::vector<VibrationRequest> requests;
    bool hasHaptics = true;
    std::function<void(const VibrationRequest&)> listener;
};

VibratorState& State() {
    static VibratorState state;
    return state;
}

}  // namespace

void Vibrator::Request(const VibrationRequest& request) {
    State().requests.push_back(request);
    // The request is already in the log by now, so a listener that reads Requests finds it last.
    if (State().listener) {
        State().listener(request);
    }
}

const std::vector<VibrationRequest>& Vibrator::Requests() {
    return State().requests;
}

void Vibrator::ClearRequests() {
    State().requests.clear();
}

bool Vibrator::HasHaptics() {
    return State().hasHaptics;
}

void Vibrator::SetHasHaptics(bool has) {
    State().hasHaptics = has;
}

void Vibrator::SetListener(std::function<void(const VibrationRequest&)> listener) {
    State().listener = std::move(listener);
}

void Vibrator::Reset() {
    State() = VibratorState{};
}

}  // namespace Host
