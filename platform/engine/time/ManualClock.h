#pragma once

#include "engine/time/Clock.h"

namespace Engine {

// A clock that moves only when told: tests drive time with it.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double start = 0) : now_(start) {}
    double Now() const override { return now_; }
    void Sleep(double seconds) override { Advance(seconds); }
    // Negative amounts are ignored: the clock is monotonic.
    void Advance(double seconds) {
        if (seconds > 0) {
            now_ += seconds;
        }
    }

  private:
    double now_;
};

}  // namespace Engine
