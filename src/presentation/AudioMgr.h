#pragma once

#include "core/mgr/BaseComponentMgr.h"

namespace QuorelCore {

// The game's sounds. Main thread only.
class AudioMgr : public BaseComponentMgr<AudioMgr> {
  public:
    // Pause / resume every playing sound.
    void PauseAllSource();
    void UnPauseAllSource();
};

}  // namespace QuorelCore
