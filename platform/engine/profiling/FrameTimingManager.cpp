/*
 * Keeps the last eight requested frame timings in a ring and a running average of the frame time.
 * The two are independent: CaptureFrameTimings fills the ring, while OnFrame feeds the average.
 */
#include "engine/profiling/FrameTimingManager.h"

#include <algorithm>
#include <array>

#include "engine/time/Time.h"

namespace Engine {

namespace {

constexpr int kKept = 8;

struct TimingState {
    std::array<FrameTiming, kKept> ring{};
    int next = 0;
    int count = 0;
    double gpu = 0;
    double smooth = 0;
    // False until the first OnFrame, which seeds the average with its own delta so that it need
    // not climb from 0.
    bool anyFrame = false;
};

TimingState& State() {
    static TimingState state;
    return state;
}

}  // namespace

void FrameTimingManager::CaptureFrameTimings() {
    TimingState& s = State();
    // Seconds become milliseconds; the GPU figure is the last one set, however old.
    s.ring[s.next] = {static_cast<double>(Time::UnscaledDeltaTime()) * 1000.0, s.gpu,
                      Time::FrameCount()};
    s.next = (s.next + 1) % kKept;
    s.count = std::min(s.count + 1, kKept);
}

int FrameTimingManager::GetLatestTimings(int count, FrameTiming* out) {
    const TimingState& s = State();
    if (out == nullptr || count <= 0) {
        return 0;
    }
    const int n = std::min(count, s.count);
    for (int i = 0; i < n; ++i) {
        // next is the slot to be written, so the newest is one behind it. With next = 0 the newest
        // is (0 - 1 - 0 + 8) % 8 = 7; adding kKept keeps the left side from going negative.
        out[i] = s.ring[(s.next - 1 - i + kKept) % kKept];
    }
    return n;
}

void FrameTimingManager::SetGpuFrameTime(double milliseconds) {
    State().gpu = milliseconds;
}

float FrameTimingManager::SmoothDeltaTime() {
    return static_cast<float>(State().smooth);
}

void FrameTimingManager::OnFrame(double deltaTime) {
    TimingState& s = State();
    // An exponential average: one slow frame moves it by a fifth of the difference.
    s.smooth = s.anyFrame ? s.smooth + (deltaTime - s.smooth) * 0.2 : deltaTime;
    s.anyFrame = true;
}

void FrameTimingManager::Reset() {
    State() = TimingState{};
}

}  // namespace Engine
