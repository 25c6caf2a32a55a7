#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tween/CallSequence.h"
#include "tween/Scheduler.h"

namespace QuorelCore {

// The start-up of the delayed-call scheduler and thin wrappers over it. Main thread only.
class DelayedCallHelper {
  public:
    using Handle = Tween::DelayedCallHandle;

    // Makes the scheduler's host object, which survives scene loads.
    static void Init();
    static bool IsInit() { return isInit; }

    static std::string CreateTag();

    // Runs `action` once after `delay` seconds of scaled time.
    static Handle Run(float delay, Tween::Action action, std::string_view tag = {});
    // Runs `action` after skipping `frames` frames: 0 runs it in the next frame.
    static Handle Run(int frames, Tween::Action action);
    // Runs `action(arg)` once after `delay`; the argument is kept by value until then.
    template <class Arg, class F>
    static Handle Run(float delay, F action, Arg arg, std::string_view tag) {
        return Run(
            delay, [action = std::move(action), arg = std::move(arg)] { action(arg); }, tag);
    }

    // Each returns how many live jobs it touched.
    static int Pause(std::initializer_list<std::string_view> tags);
    static int Resume(std::initializer_list<std::string_view> tags);
    static int Kill(std::initializer_list<std::string_view> tags);
    static int KillAll();

    static Tween::CallSequence CreateSequence() { return {}; }
    static Tween::CallSequence& AddMethod(Tween::CallSequence& sequence, Tween::Action action);
    static Tween::CallSequence& AddDelay(Tween::CallSequence& sequence, float seconds);
    // Runs the steps in order after `delay`.
    static Handle Run(Tween::CallSequence sequence, float delay);

  private:
    static inline bool isInit = false;
};

}  // namespace QuorelCore
