#include "presentation/AudioMgr.h"

namespace QuorelCore {

// The engine has no sound sources yet, so no sound can be playing: there is nothing to pause or
// resume until music and effect channels arrive.

void AudioMgr::PauseAllSource() {}

void AudioMgr::UnPauseAllSource() {}

}  // namespace QuorelCore
