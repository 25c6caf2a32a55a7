#include "toolkit/StageInput.h"

#include "engine/input/Input.h"
#include "toolkit/Root.h"

namespace Toolkit {

void StageInput::Awake() {
    // The toolkit only listens: the same press still reaches the engine's event system.
    pointerListener_ = Engine::Input::AddPointerListener([this](const Engine::PointerEvent& event) {
        Root* root = Root::Instance();
        if (root != nullptr && IsActiveAndEnabled()) {
            root->HandlePointer(event);
        }
    });
}

void StageInput::OnDestroy() {
    Engine::Input::RemovePointerListener(pointerListener_);
}

}  // namespace Toolkit
