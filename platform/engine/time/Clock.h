#pragma once

namespace Engine {

// The time source of a Runtime: seconds on a monotonic scale, and a way to let
// time pass between frames. The app runs on RealClock; tests on ManualClock,
// where waiting simply moves the reading on.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
    // Lets `seconds` pass (sleeps on a real clock).
    virtual void Sleep(double seconds) = 0;
};

}  // namespace Engine
