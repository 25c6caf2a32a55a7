#include "money/binders/MM502_redeem/com_country_popup.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_country_popup> com_country_popup::CreateInstance() {
    return Toolkit::CreateAs<com_country_popup>("MM502_redeem", "com_country_popup");
}

void com_country_popup::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    list = bind.ChildAt<Toolkit::List>(0);
}

}  // namespace UI::MM502_redeem
