/*
 * Reads elapsed seconds from the steady clock and sleeps by blocking the calling thread, returning
 * at once for zero or less.
 */
#include "engine/time/RealClock.h"

#include <thread>

namespace Engine {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::Sleep(double seconds) {
    if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

}  // namespace Engine
