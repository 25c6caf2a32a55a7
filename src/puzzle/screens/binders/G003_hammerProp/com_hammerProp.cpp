/*
 * Builds the hammer screen and binds the animation component nested in it.
 */
#include "puzzle/screens/binders/G003_hammerProp/com_hammerProp.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::G003_hammerProp {

std::unique_ptr<com_hammerProp> com_hammerProp::CreateInstance() {
    return Toolkit::CreateAs<com_hammerProp>("G003_hammerProp", "com_hammerProp");
}

void com_hammerProp::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The qualified type is required, as the field of the same name hides the class here.
    com_hammerAni = bind.ChildAt<UI::G003_hammerProp::com_hammerAni>(0);
}

}  // namespace UI::G003_hammerProp
