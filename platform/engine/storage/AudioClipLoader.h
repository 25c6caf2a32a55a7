#pragma once

#include <string_view>

#include "engine/render/AudioClip.h"

namespace Engine {

// Reads sound clips from the resource folder, by path without extension:
// - "<path>.wav": a RIFF WAVE file; its length comes from the header (the
//   format chunk's rate, channels and sample size, the data chunk's size).
// - "<path>.json": a description {"length": 1.5, "frequency": 44100,
//   "channels": 1}; only "length" (seconds) is required.
// Each path is read once and the clip shared. A missing or malformed clip
// logs a warning naming the path and gives a silent clip of length 0 (which
// nothing plays). No sound is decoded. Main thread only.
class AudioClipLoader {
  public:
    static AudioClipPtr Load(std::string_view path);
    static void ClearCache();
    // Fills `clip`'s samples, frequency and channels from WAVE bytes; false
    // when they are not a PCM WAVE file with a data chunk.
    static bool ReadWave(std::string_view bytes, AudioClip& clip);
};

}  // namespace Engine
