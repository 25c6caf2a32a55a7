#include "toolkit/StageDriver.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "toolkit/Root.h"

namespace Toolkit {

void StageDriver::Awake() {
    // The toolkit only listens: the same press still reaches the engine's event system.
    pointerListener_ = Engine::Input::AddPointerListener([](const Engine::PointerEvent& event) {
        if (Root* root = Root::Instance(); root != nullptr) {
            root->HandlePointer(event);
        }
    });
}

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
    Engine::Input::RemovePointerListener(pointerListener_);
    if (DrivesRoot()) {
        Root::Instance()->stage_.Reset();
        Root::Destroy();
    }
}

bool StageDriver::DrivesRoot() const {
    const Root* root = Root::Instance();
    return root != nullptr && root->StageObject() == GetSceneObject();
}

}  // namespace Toolkit
