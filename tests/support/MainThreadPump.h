#pragma once

#include <chrono>
#include <thread>

#include "engine/time/MainThreadQueue.h"

namespace BrixelTest {

// Runs the main-thread queue, as a frame would, until `done` holds or the
// time passes; true when it held.
template <class Condition>
bool PumpUntil(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        Engine::MainThreadQueue::RunPending();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs the queue for the whole time.
inline void PumpFor(std::chrono::milliseconds time) {
    PumpUntil([] { return false; }, time);
}

}  // namespace BrixelTest
