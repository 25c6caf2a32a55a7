#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Toolkit {

// Settings the app fills at start-up.
class Config {
  public:
    using SoundPlayer = std::function<void(std::string_view soundUrl, float volumeScale)>;

    static inline std::string defaultFont;
    // The sound of a button click ("" for none) and its volume in [0, 1].
    static inline std::string buttonSound;
    static inline float buttonSoundVolumeScale = 1;
    static inline SoundPlayer soundPlayer;

    // Plays through the app's hook; nothing without a hook or a url. The
    // volume is clamped to [0, 1].
    static void PlaySound(std::string_view soundUrl, float volumeScale);
    static void PlayButtonSound() { PlaySound(buttonSound, buttonSoundVolumeScale); }
};

}  // namespace Toolkit
