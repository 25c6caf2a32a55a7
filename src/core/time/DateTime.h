#pragma once

#include <chrono>

namespace QuorelCore {

// A wall-clock date-time as the device's clock reads it, to the microsecond. It carries no zone:
// turning instants into date-times and back is DateTimeMgr's business.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

}  // namespace QuorelCore
