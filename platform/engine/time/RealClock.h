#pragma once

#include <chrono>

#include "engine/time/Clock.h"

namespace Engine {

// Steady-clock seconds since the clock was made.
class RealClock final : public Clock {
  public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override;
    void Sleep(double seconds) override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine
