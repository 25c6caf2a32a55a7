/*
 * Creates one rules picture component and binds its loader on construction.
 */
#include "activities/binders/C504_raffle/com_rules.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"

namespace UI::C504_raffle {

std::unique_ptr<com_rules> com_rules::CreateInstance() {
    return Toolkit::CreateAs<com_rules>("C504_raffle", "com_rules");
}

void com_rules::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The table's single entry, so position and declared child index are both 0.
    gld_ruleImg = bind.ChildAt<Toolkit::Loader>(0);
}

}  // namespace UI::C504_raffle
