/*
 * Ticks the root in Update and frees its disposed objects in LateUpdate, as long as that root's
 * stage object is this one.
 */
#include "toolkit/StageDriver.h"

#include "engine/time/Time.h"
#include "toolkit/Root.h"

namespace Toolkit {

void StageDriver::Update() {
    if (DrivesRoot()) {
        Root* root = Root::Instance();
        root->ApplyScreenSize();
        root->Tick(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    }
}

void StageDriver::LateUpdate() {
    if (DrivesRoot()) {
        Root::Instance()->FreeDisposed();
    }
}

void StageDriver::OnDestroy() {
    if (DrivesRoot()) {
        Root::Instance()->stage_.Reset();
        Root::Destroy();
    }
}

bool StageDriver::DrivesRoot() const {
    const Root* root = Root::Instance();
    // Keeps a driver on another object from ticking or destroying the current root.
    return root != nullptr && root->StageObject() == GetSceneObject();
}

}  // namespace Toolkit
