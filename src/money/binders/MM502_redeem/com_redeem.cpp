#include "money/binders/MM502_redeem/com_redeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controller.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_redeem> com_redeem::CreateInstance() {
    return Toolkit::CreateAs<com_redeem>("MM502_redeem", "com_redeem");
}

void com_redeem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_gift = bind.ControllerAt(0);
    list_giftRedeem = bind.ChildAt<Toolkit::List>(1);
    com_country = bind.ChildAt<Toolkit::ComboBox>(2);
}

}  // namespace UI::MM502_redeem
