/*
 * Creates the encouragement component and collects its six transitions, one for each grade of
 * praise and two for a pass.
 */
#include "puzzle/screens/binders/G501_encourage/com_encourage.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G501_encourage {

std::unique_ptr<com_encourage> com_encourage::CreateInstance() {
    return Toolkit::CreateAs<com_encourage>("G501_encourage", "com_encourage");
}

void com_encourage::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Arguments 0 to 5 are rows of kBoundMembers, so reordering that table means changing these
    // calls too.
    tra_good = bind.TransitionAt(0);
    tra_great = bind.TransitionAt(1);
    tra_excellent = bind.TransitionAt(2);
    tra_amazing = bind.TransitionAt(3);
    tra_Pass = bind.TransitionAt(4);
    tra_Pass_2 = bind.TransitionAt(5);
}

}  // namespace UI::G501_encourage
