#include "toolkit/Config.h"

#include <algorithm>

namespace Toolkit {

void Config::PlaySound(std::string_view soundUrl, float volumeScale) {
    if (!soundPlayer || soundUrl.empty()) {
        return;
    }
    soundPlayer(soundUrl, std::clamp(volumeScale, 0.0f, 1.0f));
}

}  // namespace Toolkit
