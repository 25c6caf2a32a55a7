/*
 * Delivers the enable, disable and destroy hooks of a component and hands its routines to the
 * current Runtime. SetEnabled and Teardown share enableNotified_, which is true between OnEnable
 * and the matching OnDisable, so neither repeats a hook. Calls about the object's name or
 * transform go to the owner, which must be set by then.
 */
#include "engine/scene/Component.h"

#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/CallbackGuard.h"
#include "engine/time/Runtime.h"

namespace Engine {

Component::~Component() {
    lifeToken_.reset();
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

const std::string& Component::Name() const {
    return owner_->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enableNotified_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before Awake or after teardown only the flag changes, and no hook runs.
    if (tornDown_ || !awoken_) {
        return;
    }
    // enableNotified_ changes before the hook runs, so a nested SetEnabled(false) inside OnEnable
    // finds it true and delivers OnDisable.
    if (enabled && !enableNotified_ && owner_->ActiveInHierarchy()) {
        enableNotified_ = true;
        CallbackGuard::Run([this] { OnEnable(); });
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        CallbackGuard::Run([this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || owner_ == nullptr || tornDown_ || !owner_->ActiveInHierarchy()) {
        std::string name = owner_ != nullptr ? owner_->Name() : std::string("(none)");
        LogConsole::Write(LogType::Error,
                          "[Component]Routine couldn't be started because the scene object '" +
                              name + "' is inactive or destroyed");
        return {};
    }
    return runtime->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Routines().Stop(handle.Id(), this);
    }
}

void Component::StopAllRoutines() {
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Routines().StopAll(this);
    }
}

void Component::Teardown() {
    if (tornDown_) {
        return;
    }
    // Set before the hooks, so a nested Teardown returns at once and StartRoutine refuses new
    // routines.
    tornDown_ = true;
    destroying_ = true;
    if (Runtime* runtime = Runtime::Current()) {
        runtime->Routines().StopAll(this);
    }
    // OnDisable may free this component; self then reads null and awoken_ is not touched.
    Ref<Component> self(this);
    if (enableNotified_) {
        enableNotified_ = false;
        CallbackGuard::Run([this] { OnDisable(); });
    }
    if (self && awoken_) {
        CallbackGuard::Run([this] { OnDestroy(); });
    }
}

void Component::DestroyNow() {
    owner_->DestroyComponentNow(this);
}

}  // namespace Engine
