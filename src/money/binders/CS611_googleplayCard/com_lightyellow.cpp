/*
 * Builds the light as its own class and binds its one transition when it is constructed.
 */
#include "money/binders/CS611_googleplayCard/com_lightyellow.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::CS611_googleplayCard {

std::unique_ptr<com_lightyellow> com_lightyellow::CreateInstance() {
    return Toolkit::CreateAs<com_lightyellow>("CS611_googleplayCard", "com_lightyellow");
}

void com_lightyellow::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The table has no child entries, so the transition's place and its own number are both 0.
    tra_lightyellow = bind.TransitionAt(0);
}

}  // namespace UI::CS611_googleplayCard
