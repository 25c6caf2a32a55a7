#include "native/IntersitalCD.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace ProjectApp {

void IntersitalCD::Start() {
    canShowInterstitial = 0;
    canCheck = 0;
}

void IntersitalCD::Update() {
    const float delta = Engine::Time::DeltaTime();
    if (canShowInterstitial > 0) {
        canShowInterstitial -= delta;
    }
    if (canCheck > 0) {
        canCheck -= delta;
    }
}

void IntersitalCD::OnDestroy() {
    // The object carries nothing else; it goes with its one component.
    Engine::SceneObject* owner = GetSceneObject();
    if (owner != nullptr && owner->ActiveInHierarchy()) {
        Engine::Object::Destroy(owner);
    }
}

}  // namespace ProjectApp
