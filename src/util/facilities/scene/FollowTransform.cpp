/*
 * Looks the target up on each call, so a destroyed one is skipped.
 */
#include "util/facilities/scene/FollowTransform.h"

namespace QuorelCore {

void FollowTransform::Follow() {
    if (Engine::SceneObject* followed = target.Get()) {
        GetTransform().SetPosition(followed->GetTransform().Position());
    }
}

}  // namespace QuorelCore
