/*
 * Creates one ticket pack and binds its buy button and ticket number text on construction.
 */
#include "activities/binders/C504_raffle/com_ticketAndDiamond.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_ticketAndDiamond> com_ticketAndDiamond::CreateInstance() {
    return Toolkit::CreateAs<com_ticketAndDiamond>("C504_raffle", "com_ticketAndDiamond");
}

void com_ticketAndDiamond::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The field btn_buy hides the class btn_buy in this scope, so the template argument needs the
    // qualified name.
    btn_buy = bind.ChildAt<UI::C504_raffle::btn_buy>(0);
    text_ticketNumber = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::C504_raffle
