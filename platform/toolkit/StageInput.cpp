#include "toolkit/StageInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "toolkit/Root.h"

namespace Toolkit {

void StageInput::Awake() {
    // The toolkit only listens: the same press still reaches the engine's event system.
    pointerListener_ = Engine::Input::AddPointerListener([this](const Engine::PointerEvent& event) {
        Root* root = Root::Instance();
        // The cover is followed also while disabled, so a release never reaches the stage
        // without its press.
        if (ReachesStage(event) && root != nullptr && IsActiveAndEnabled()) {
            root->HandlePointer(event);
        }
    });
}

void StageInput::OnDestroy() {
    Engine::Input::RemovePointerListener(pointerListener_);
}

bool StageInput::ReachesStage(const Engine::PointerEvent& event) {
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

}  // namespace Toolkit
