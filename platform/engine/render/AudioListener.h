#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// The ears of the scene, on one object. Its static settings apply to every
// audio source: `Pause` holds them all (and their delays and one-shots)
// until resumed; the volume is only stored, as the stand-in makes no sound.
class AudioListener : public Component {
  public:
    static bool Paused() { return paused_; }
    static void SetPaused(bool paused) { paused_ = paused; }
    static float Volume() { return volume_; }
    static void SetVolume(float volume) { volume_ = volume; }
    static void Reset() {
        paused_ = false;
        volume_ = 1;
    }

  private:
    static inline bool paused_ = false;
    static inline float volume_ = 1;
};

}  // namespace Engine
