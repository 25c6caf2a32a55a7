#pragma once

#include <string_view>

#include "core/timer/TimerSet.h"

namespace QuorelCore {

// A second set of the nine shared timer components, apart from TimerUtil's,
// named "GPTimerUtil_" + the time base.
class GPTimerUtil : public TimerSet<GPTimerUtil> {
  public:
    static constexpr std::string_view name = "GPTimerUtil";
};

}  // namespace QuorelCore
