#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace QuorelCore {

// A developer tool: records a fixed-length engine profiler log into the data folder. The host
// object "[ProfilerOfflineDostorer]" is made at first use and kept across scene changes.
// Main thread only.
class ProfilerOfflineDostorer {
  public:
    // Starts a recording unless one is running.
    static void BeginRecord();
    static Engine::SceneObject* HostObject();
};

}  // namespace QuorelCore
