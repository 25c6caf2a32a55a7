/*
 * Creates the animated banner and binds its nested com_getTicketBanner and its transition.
 */
#include "activities/binders/C504_raffle/com_getTicketBannerAnim.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::C504_raffle {

std::unique_ptr<com_getTicketBannerAnim> com_getTicketBannerAnim::CreateInstance() {
    return Toolkit::CreateAs<com_getTicketBannerAnim>("C504_raffle", "com_getTicketBannerAnim");
}

void com_getTicketBannerAnim::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    com_getTicket = bind.ChildAt<UI::C504_raffle::com_getTicketBanner>(0);
    // Positions count across kinds: the transition is declared with index 0 but comes second in
    // the table, hence 1.
    tra_appear = bind.TransitionAt(1);
}

}  // namespace UI::C504_raffle
