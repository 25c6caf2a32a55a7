#pragma once

#include <string_view>

#include "core/timer/TimerSet.h"

namespace QuorelCore {

// The framework's shared timer components: Simple, General, Heavy on scaled
// time, UnscaleSimple, UnscaleGeneral, UnscaleHeavy on unscaled time, and
// RealSimple, RealGeneral, RealHeavy on real time, named "TimerUtil_" + the
// time base. TimerMgr must have run Init first.
class TimerUtil : public TimerSet<TimerUtil> {
  public:
    static constexpr std::string_view name = "TimerUtil";
};

}  // namespace QuorelCore
