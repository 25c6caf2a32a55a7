#pragma once

#include "presentation/BaseUI.h"
#include "toolkit/Component.h"
#include "toolkit/Graph.h"
#include "toolkit/Object.h"

namespace ProjectApp {

// The shared windows take their parts by index, as their packages order them: a part that is
// missing or of another kind reads null, and the window goes without it.
struct WindowBinding {
    template <class T>
    static T* ChildAt(const Toolkit::Component* component, int index) {
        if (component == nullptr || index < 0 || index >= component->NumChildren()) {
            return nullptr;
        }
        Toolkit::Object* child = component->GetChildAt(index);
        return child != nullptr ? child->As<T>() : nullptr;
    }

    // A child of the screen's own component, counted as the package counts them: the screen
    // manager's mask, put in front of them, is skipped.
    template <class T>
    static T* ScreenChildAt(const QuorelCore::BaseUI& screen, int index) {
        const Toolkit::Component* component = screen.baseUI;
        const bool masked = component != nullptr && screen.uiMask != nullptr &&
                            component->NumChildren() > 0 &&
                            component->GetChildAt(0) == screen.uiMask;
        return ChildAt<T>(component, masked ? index + 1 : index);
    }
};

}  // namespace ProjectApp
