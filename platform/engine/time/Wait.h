#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace Engine {

// What a Routine can co_await. A wait resumes the routine in the frame phase
// named below, never in the frame phase in which it was issued:
// - NextFrame: the routine phase (after Update) of the next frame;
// - EndOfFrame: the end of the current frame, after rendering;
// - FixedStep: right after the next fixed step;
// - Seconds: the routine phase of the first later frame whose scaled time has
//   reached the time of the wait plus `seconds` (frozen at time scale 0);
// - RealSeconds: the same on real time since start-up;
// - Until / While: goes on at once when the predicate already holds (Until)
//   or fails (While); otherwise checked in the routine phase of each later
//   frame;
// - any object with `bool KeepWaiting()` (a custom wait object, kept by
//   reference: it must outlive the wait): as While with KeepWaiting;
// - another Routine: runs it nested, at once; the caller resumes as soon as
//   it ends, and an exception it lets out is rethrown into the caller.
// The wait objects carry no per-routine state, so one object may be awaited by
// many routines.
namespace Wait {

struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    float seconds = 0;
};
struct RealSeconds {
    float seconds = 0;
};
struct Until {
    std::function<bool()> predicate;
};
struct While {
    std::function<bool()> predicate;
};

}  // namespace Wait

template <class W>
concept WaitObject = requires(W& w) {
    { w.KeepWaiting() } -> std::convertible_to<bool>;
};

}  // namespace Engine
