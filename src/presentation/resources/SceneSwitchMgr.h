#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The component on which the timed steps of a logical scene's entry or switch run as resumable
// routines; it has no phase work of its own. Main thread only.
class SceneSwitchMgr : public BaseComponentMgr<SceneSwitchMgr> {
  public:
    // Logical scenes load no engine scene.
    static constexpr bool IsUseEngineScene = false;
};

}  // namespace QuorelCore
