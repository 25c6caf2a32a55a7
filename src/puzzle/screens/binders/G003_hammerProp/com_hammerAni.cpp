/*
 * Builds the hammer animation component and binds its single transition.
 */
#include "puzzle/screens/binders/G003_hammerProp/com_hammerAni.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G003_hammerProp {

std::unique_ptr<com_hammerAni> com_hammerAni::CreateInstance() {
    return Toolkit::CreateAs<com_hammerAni>("G003_hammerProp", "com_hammerAni");
}

void com_hammerAni::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 and transition number 0 happen to agree here; the argument is the position.
    t0 = bind.TransitionAt(0);
}

}  // namespace UI::G003_hammerProp
