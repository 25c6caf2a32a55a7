#pragma once

#include <cstdint>
#include <thread>

namespace QuorelCore {

// Small helpers of the application: the main thread, load limits, the frame budget.
class AppUtil {
  public:
    // The thread on which AppUtil was first used; the start-up makes that the main thread.
    static std::thread::id MainThreadId();
    static bool IsMainThread();

    static int32_t GetProcessorCount();
    // Processor count + 1.
    static int32_t GetMaxLoadCount();
    // The resource pipeline's per-frame load limit, 5. The pipeline asks for it first, during the
    // start-up on the main thread, which so becomes MainThreadId.
    static int32_t GetPreMaxLoadCount();
    // The current frame has used more than 50 ms.
    static bool IsFullLoad();
    static void Vibrate();

    template <class A, class B>
    static bool IsReferenceEquals(const A* a, const B* b) {
        return static_cast<const void*>(a) == static_cast<const void*>(b);
    }
};

}  // namespace QuorelCore
