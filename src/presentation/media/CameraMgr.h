#pragma once

#include "core/bus/AppDispatcher.h"
#include "core/mgr/BaseMgr.h"
#include "core/msg/AppMsg.h"

namespace QuorelCore {

// The main camera and the screen toolkit's camera, and the conversions between their spaces;
// they come with the engine's cameras. Main thread only.
class CameraMgr : public BaseMgr<CameraMgr> {
  public:
    // Whether taps reach world objects.
    bool isEnabledWorldRaycast = true;

    // Switches taps on world objects and announces it; the main camera's raycaster joins when
    // the engine's cameras come.
    void SetWorldRaycasterEnabled(bool enabled) {
        isEnabledWorldRaycast = enabled;
        AppDispatcher::Instance()->Dispatch(AppMsg::WorldRaycast_EnableChange, Payload(enabled));
    }
};

}  // namespace QuorelCore
