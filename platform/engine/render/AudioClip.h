#pragma once

#include <memory>
#include <string>

namespace Engine {

// A sound asset: its length in samples per channel and its sample rate.
struct AudioClip {
    std::string name;
    int samples = 0;
    int frequency = 44100;
    int channels = 1;

    float Length() const { return frequency > 0 ? static_cast<float>(samples) / frequency : 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
