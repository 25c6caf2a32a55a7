#include "money/binders/MM502_redeem/com_cardImg.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_cardImg> com_cardImg::CreateInstance() {
    return Toolkit::CreateAs<com_cardImg>("MM502_redeem", "com_cardImg");
}

void com_cardImg::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    cont_gift = bind.ControllerAt(1);
    text_cashNumber = bind.ChildAt<Toolkit::TextField>(2);
    gld_giftOff = bind.ChildAt<Toolkit::Loader>(3);
    text_propCount = bind.ChildAt<Toolkit::TextField>(4);
}

}  // namespace UI::MM502_redeem
