/*
 * Creates the result content and binds its controller and amount text on construction.
 */
#include "activities/binders/C504_raffle/com_content.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_content> com_content::CreateInstance() {
    return Toolkit::CreateAs<com_content>("C504_raffle", "com_content");
}

void com_content::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_lottery = bind.ControllerAt(0);
    // Position 1 in the table leads to the child declared with index 6, so the two numbers are not
    // interchangeable.
    text_cashNumberClaimed = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::C504_raffle
