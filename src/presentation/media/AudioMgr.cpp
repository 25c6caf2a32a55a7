#include "presentation/AudioMgr.h"

namespace QuorelCore {

void AudioMgr::InitDefaultButtonClickSound(std::string_view name) {
    defaultButtonSoundPath =
        std::string(AudioRoot) + std::string(name.empty() ? DefaultButtonSound : name);
}

void AudioMgr::PlayBGM(std::string_view name, bool isUnscaleTime) {
    if (name.empty()) {
        return;
    }
    std::string path = std::string(AudioRoot) + std::string(name);
    if (path == bgmPath) {
        return;
    }
    bgmPath = std::move(path);
    bgmUnscaleTime = isUnscaleTime;
}

// No sound can be playing without sound sources: there is nothing to pause or resume until
// music and effect channels arrive.

void AudioMgr::PauseAllSource() {}

void AudioMgr::UnPauseAllSource() {}

}  // namespace QuorelCore
