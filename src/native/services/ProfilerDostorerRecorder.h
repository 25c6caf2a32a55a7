#pragma once

#include <string>

#include "engine/gui/GuiBehaviour.h"
#include "engine/time/Routine.h"

namespace QuorelCore {

// The recording behaviour of ProfilerOfflineDostorer: counts down 5 s, records the profiler's
// binary log for 5 s, shows where it went for 10 s and removes itself. Main thread only.
class ProfilerDostorerRecorder : public Engine::GuiBehaviour {
  public:
    std::string m_DebugInfo;

    void Start() override;
    void OnGUI() override;

    // The log file of a recording begun now: the data folder + "/Profiler/ProfilerDostorer_" +
    // local time (hour on the 12-hour clock) + ".log".
    static std::string LogFilePath();

  private:
    Engine::Routine Record();

    std::string label_;
};

}  // namespace QuorelCore
