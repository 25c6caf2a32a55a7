#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The logical scenes: enters the initial scene and switches between scenes. Main thread only.
class SceneMgr : public BaseMgr<SceneMgr> {
  public:
    static constexpr int32_t DefaultMainSceneIdx = 0;

    // The initial entry of scene 0; nothing when no scene is filed.
    void InitialMain(const Payload& param = {});
    // A switch to the scene of that index.
    void SwitchScene(int32_t index, const Payload& param = {});
};

}  // namespace QuorelCore
