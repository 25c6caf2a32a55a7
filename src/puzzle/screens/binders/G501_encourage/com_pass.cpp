/*
 * Builds the package's com_pass item as this class, then fills its single transition field from
 * entry 0 of kBoundMembers when the construction hook runs.
 */
#include "puzzle/screens/binders/G501_encourage/com_pass.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G501_encourage {

std::unique_ptr<com_pass> com_pass::CreateInstance() {
    return Toolkit::CreateAs<com_pass>("G501_encourage", "com_pass");
}

void com_pass::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    t0 = bind.TransitionAt(0);
}

}  // namespace UI::G501_encourage
