#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Engine {

// A sound asset: its length in samples per channel and its sample rate.
struct AudioClip {
    std::string name;
    int samples = 0;
    int frequency = 44100;

    float Length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays a clip from its object. The stand-in makes no sound: it keeps the
// clip and the playback position that the system reads and sets.
class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    // The playback position in samples.
    int timeSamples = 0;
};

}  // namespace Engine
