#include "toolkit/StageDriver.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "toolkit/Root.h"

namespace Toolkit {

void StageDriver::Awake() {
    // The toolkit only listens: the same press still reaches the engine's event system.
    pointerListener_ = Engine::Input::AddPointerListener([](const Engine::PointerEvent& event) {
        if (Root* root = Root::Instance(); root != nullptr && ReachesStage(event)) {
            root->HandlePointer(event);
        }
    });
}

bool StageDriver::ReachesStage(const Engine::PointerEvent& event) {
    const auto held = std::find(s_covered.begin(), s_covered.end(), event.pointerId);
    switch (event.kind) {
        case Engine::PointerEvent::Kind::Down:
            if (s_cover && s_cover(event.position)) {
                if (held == s_covered.end()) {
                    s_covered.push_back(event.pointerId);
                }
                return false;
            }
            if (held != s_covered.end()) {
                s_covered.erase(held);
            }
            return true;
        case Engine::PointerEvent::Kind::Move:
            return held == s_covered.end();
        case Engine::PointerEvent::Kind::Up:
            if (held == s_covered.end()) {
                return true;
            }
            s_covered.erase(held);
            return false;
    }
    return true;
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
