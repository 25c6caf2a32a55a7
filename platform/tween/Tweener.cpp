/*
 * Passes start-time settings to a tween's core, and quietly ignores them once the core is
 * initialised or gone.
 */
#include "tween/Tweener.h"

#include "tween/TweenerCore.h"

namespace Tween {

Tweener::Tweener(TweenerCore* core) : TweenOptions<Tweener>(core) {}

TweenerCore* Tweener::Tweening() const {
    TweenCore* c = Core();
    return c != nullptr && !c->initialised ? static_cast<TweenerCore*>(c) : nullptr;
}

Tweener& Tweener::SetRelative(bool relative) {
    // From has already fixed both ends as absolute values, so a later relative flag would shift
    // the end a second time.
    if (TweenerCore* c = Tweening(); c != nullptr && !c->isFrom) {
        c->relative = relative;
    }
    return *this;
}

Tweener& Tweener::From(bool relative) {
    if (TweenerCore* c = Tweening(); c != nullptr && !c->isFrom && !c->shake) {
        c->MakeFrom(relative);
    }
    return *this;
}

Tweener& Tweener::SetSpeedBased(bool speedBased) {
    if (TweenerCore* c = Tweening()) {
        c->speedBased = speedBased;
    }
    return *this;
}

}  // namespace Tween
