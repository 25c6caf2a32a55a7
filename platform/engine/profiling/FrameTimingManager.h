#pragma once

#include <cstdint>

namespace Engine {

// One frame's timings in milliseconds.
struct FrameTiming {
    double cpuFrameTime = 0;
    // 0 where the renderer cannot measure it (headless).
    double gpuFrameTime = 0;
    std::int64_t frame = 0;
};

// Frame timings captured on request: each capture records the frame just run. Main thread only.
class FrameTimingManager {
  public:
    static void CaptureFrameTimings();
    // Copies up to `count` of the latest captures into `out`, newest first; returns how many.
    static int GetLatestTimings(int count, FrameTiming* out);
    // Set by a renderer that measures its own work.
    static void SetGpuFrameTime(double milliseconds);
    // The frame time smoothed over the last frames, in seconds (scaled, like the delta time).
    static float SmoothDeltaTime();
    // From the engine's loop at the start of each frame.
    static void OnFrame(double deltaTime);
    static void Reset();
};

}  // namespace Engine
