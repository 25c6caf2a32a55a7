/*
 * Creates the banner body and binds its ticket number text on construction.
 */
#include "activities/binders/C504_raffle/com_getTicketBanner.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_getTicketBanner> com_getTicketBanner::CreateInstance() {
    return Toolkit::CreateAs<com_getTicketBanner>("C504_raffle", "com_getTicketBanner");
}

void com_getTicketBanner::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The table has a single entry, so the position is 0 although the declared child index is 2.
    text_number = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::C504_raffle
