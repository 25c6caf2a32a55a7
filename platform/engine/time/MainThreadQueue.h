#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

// Work handed to the main thread from any thread (network I/O, workers). The
// Runtime runs what is pending in each frame's input phase, in the order
// posted; work posted while it runs waits for the next frame. Work that throws
// is logged and the rest still runs.
class MainThreadQueue {
  public:
    using Work = std::function<void()>;

    // Any thread.
    static void Post(Work work);
    // Main thread: runs the work pending now; returns how much ran.
    static std::size_t RunPending();
    // Drops what is pending (a test's or a runtime's end).
    static void Clear();
    static std::size_t PendingCount();
};

}  // namespace Engine
