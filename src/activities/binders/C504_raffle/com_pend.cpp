/*
 * Creates the pool component and binds its status controller, time text and progress bar.
 */
#include "activities/binders/C504_raffle/com_pend.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<com_pend> com_pend::CreateInstance() {
    return Toolkit::CreateAs<com_pend>("C504_raffle", "com_pend");
}

void com_pend::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions and declared indexes are both 0, 1 and 2 here, but the calls use positions, so a
    // moved child is changed in the table alone.
    cont_lotteryStatus = bind.ControllerAt(0);
    text_lotteryTime = bind.ChildAt<Toolkit::TextField>(1);
    pb_lotteryProgress = bind.ChildAt<Toolkit::ProgressBar>(2);
}

}  // namespace UI::C504_raffle
