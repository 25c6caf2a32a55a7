/*
 * Builds the total's plate as its own class and binds its value text and close button when it is
 * constructed.
 */
#include "money/binders/CS611_googleplayCard/com_googleNumber.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS611_googleplayCard {

std::unique_ptr<com_googleNumber> com_googleNumber::CreateInstance() {
    return Toolkit::CreateAs<com_googleNumber>("CS611_googleplayCard", "com_googleNumber");
}

void com_googleNumber::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Table place and child number agree for both members, 0 and 1, but the argument is the place.
    text_value = bind.ChildAt<Toolkit::TextField>(0);
    btn_close_ = bind.ChildAt<Toolkit::Button>(1);
}

}  // namespace UI::CS611_googleplayCard
