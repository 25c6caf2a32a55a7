/*
 * Builds constant wait objects from a fixed set of lengths in seconds, so that routines await a
 * ready object instead of making one each time. The timed waits follow scaled time, except the one
 * in real time.
 */
#pragma once

#include "engine/time/Wait.h"

namespace QuorelCore {

// Wait objects made once and shared by every routine (they carry no
// per-routine state):  co_await YieldConst::WaitFor1s;
class YieldConst {
  public:
    // In seconds, so 0.01f is 10 ms. These lengths must stay above the wait objects built from
    // them: an initializer in the class sees only members already declared.
    static constexpr float Time10ms = 0.01f;
    static constexpr float Time100ms = 0.1f;
    static constexpr float Time300ms = 0.3f;
    static constexpr float Time500ms = 0.5f;
    static constexpr float Time1s = 1.0f;
    static constexpr float Time3s = 3.0f;
    static constexpr float Time5s = 5.0f;

    static constexpr Engine::Wait::NextFrame WaitForNextFrame{};
    static constexpr Engine::Wait::EndOfFrame WaitForEndOfFrame{};
    static constexpr Engine::Wait::FixedStep WaitForFixedStep{};
    // Scaled time.
    static constexpr Engine::Wait::Seconds WaitFor10ms{Time10ms};
    static constexpr Engine::Wait::Seconds WaitFor100ms{Time100ms};
    static constexpr Engine::Wait::Seconds WaitFor300ms{Time300ms};
    static constexpr Engine::Wait::Seconds WaitFor500ms{Time500ms};
    static constexpr Engine::Wait::Seconds WaitFor1s{Time1s};
    static constexpr Engine::Wait::Seconds WaitFor3s{Time3s};
    static constexpr Engine::Wait::Seconds WaitFor5s{Time5s};
    // Real time.
    static constexpr Engine::Wait::RealSeconds WaitForRealtime1s{1.0f};
};

}  // namespace QuorelCore
