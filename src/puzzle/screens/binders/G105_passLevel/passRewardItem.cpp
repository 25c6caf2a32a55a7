/*
 * Builds the prize item and binds its single transition, the only row in its table.
 */
#include "puzzle/screens/binders/G105_passLevel/passRewardItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/Transition.h"

namespace UI::G105_passLevel {

std::unique_ptr<passRewardItem> passRewardItem::CreateInstance() {
    return Toolkit::CreateAs<passRewardItem>("G105_passLevel", "passRewardItem");
}

void passRewardItem::OnConstructed() {
    // The base hook runs before the binder is made, as in the package's other classes.
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    t0 = bind.TransitionAt(0);
}

}  // namespace UI::G105_passLevel
