#include "presentation/media/TweenHelper.h"

namespace QuorelCore {

void TweenHelper::Init() {
    isInit = true;
}

void TweenHelper::KillAll(bool /*complete*/) {
    // No tween can be running without a tween library.
}

}  // namespace QuorelCore
